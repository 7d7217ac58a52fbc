// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pthread.h>

#include <functional>
#include <memory>

namespace wyrm {

// A thread for work that the thread making it will soon wait for. Linux queues a new thread
// on the CPU of its maker, where it waits until the maker sleeps or the scheduler moves it:
// 1.5 to 2.5 ms of a busy start where it was measured, most of a short job's head start.
// This thread is made to start on one of the maker's other CPUs and takes all of the maker's
// CPUs back as soon as it runs. Where the maker has only one CPU it starts as any thread.
// Joined when destroyed.
class EagerThread {
 public:
  explicit EagerThread(std::function<void()> work);
  ~EagerThread();
  EagerThread(const EagerThread&) = delete;
  EagerThread& operator=(const EagerThread&) = delete;

  // False when the system made no thread; the work is then not done.
  bool Started() const { return started_; }
  // Waits for the work to end; at once when it has been joined or never started.
  void Join();

 private:
  struct Start;
  static void* Run(void* start);

  std::unique_ptr<Start> start_;
  pthread_t thread_{};
  bool started_ = false;
};

}  // namespace wyrm
