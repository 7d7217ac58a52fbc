// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/EagerThread.h"

#include <sched.h>

#include <utility>

namespace wyrm {

// The constructor fills a heap-held Start and passes its address to pthread_create; Run then reads
// it on the new thread, restores the CPU mask if needed and calls the work. Start must outlive the
// thread, so the destructor joins before start_ is freed.
struct EagerThread::Start {
  std::function<void()> work;
  cpu_set_t makersCpus;
  bool moved = false;
};

void* EagerThread::Run(void* argument) {
  auto& start = *static_cast<Start*>(argument);
  if (start.moved)
    pthread_setaffinity_np(pthread_self(), sizeof start.makersCpus, &start.makersCpus);
  start.work();
  return nullptr;
}

EagerThread::EagerThread(std::function<void()> work) : start_(new Start{std::move(work), {}}) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  int here = sched_getcpu();
  if (here >= 0 && sched_getaffinity(0, sizeof start_->makersCpus, &start_->makersCpus) == 0) {
    cpu_set_t others = start_->makersCpus;
    CPU_CLR(here, &others);
    // If the maker may use only CPU 3, clearing it leaves a count of 0, and moved stays false.
    start_->moved = CPU_COUNT(&others) > 0 &&
                    pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
  }
  started_ = pthread_create(&thread_, &attributes, Run, start_.get()) == 0;
  pthread_attr_destroy(&attributes);
  // The CPUs may have changed since they were read; a plain thread then.
  if (!started_ && start_->moved) {
    // Cleared before the retry creates the thread, so Run leaves the affinity alone.
    start_->moved = false;
    started_ = pthread_create(&thread_, nullptr, Run, start_.get()) == 0;
  }
}

EagerThread::~EagerThread() {
  Join();
}

void EagerThread::Join() {
  if (started_) pthread_join(thread_, nullptr);
  // A thread may be joined only once; this makes the destructor's Join harmless after an explicit
  // one.
  started_ = false;
}

}  // namespace wyrm
