// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "posix/EagerThread.h"

// The thread the font set-up runs on: it does its work, is waited for, and once it runs it
// may use every CPU its maker may, however few those are.
namespace wyrm::test {
namespace {

using namespace std::chrono_literals;

cpu_set_t CpusOfThisThread() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  EXPECT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
  return cpus;
}

// This thread held to some of its CPUs for a while.
class HeldTo {
 public:
  explicit HeldTo(const cpu_set_t& cpus) : before_(CpusOfThisThread()) {
    EXPECT_EQ(sched_setaffinity(0, sizeof cpus, &cpus), 0);
  }
  ~HeldTo() { sched_setaffinity(0, sizeof before_, &before_); }

 private:
  cpu_set_t before_;
};

TEST(EagerThreadTest, DoesItsWorkAndIsWaitedForByJoinOrAtItsEnd) {
  std::atomic<bool> joined{false}, destroyed{false};
  {
    EagerThread thread([&] {
      std::this_thread::sleep_for(30ms);
      joined = true;
    });
    ASSERT_TRUE(thread.Started());
    thread.Join();
    EXPECT_TRUE(joined);
    thread.Join();  // a second wait returns at once
  }
  {
    EagerThread thread([&] {
      std::this_thread::sleep_for(30ms);
      destroyed = true;
    });
    ASSERT_TRUE(thread.Started());
  }
  EXPECT_TRUE(destroyed);
}

TEST(EagerThreadTest, RunsWithEveryCpuOfItsMakerHoweverFew) {
  cpu_set_t all = CpusOfThisThread();
  int here = sched_getcpu();
  ASSERT_GE(here, 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(here, &one);
  cpu_set_t two = one;
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu)
    if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two);

  struct Case {
    std::string name;
    cpu_set_t cpus;
  };
  std::vector<Case> cases = {{"all its CPUs", all}, {"only the CPU it is on", one}};
  if (CPU_COUNT(&two) == 2) cases.push_back({"the CPU it is on and one other", two});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldTo held(c.cpus);
    cpu_set_t seen;
    CPU_ZERO(&seen);
    EagerThread thread([&] { seen = CpusOfThisThread(); });
    ASSERT_TRUE(thread.Started());
    thread.Join();
    EXPECT_TRUE(CPU_EQUAL(&seen, &c.cpus))
        << CPU_COUNT(&seen) << " CPUs, not " << CPU_COUNT(&c.cpus);
  }
}

}  // namespace
}  // namespace wyrm::test
