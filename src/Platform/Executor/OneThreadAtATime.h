#pragma once

// A check, in builds without NDEBUG, that an object that is not thread-safe
// is used by one thread at a time: each entry point marks the object in use
// by the calling thread for the length of the call (calls nested on one
// thread are fine), and a second thread entering meanwhile is reported. In
// builds with NDEBUG the marks are compiled out; the member stays, so that
// the object's layout does not depend on the build.
//
//   class Thing { ... mutable OneThreadAtATime m_use; };
//   void Thing::f() { ONE_THREAD_AT_A_TIME(m_use); ... }

#include <QtGlobal>

#include <atomic>
#include <thread>

class OneThreadAtATime {
public:
    OneThreadAtATime() = default;
    // A copy is another object, in use by nobody.
    OneThreadAtATime(const OneThreadAtATime&) {}
    OneThreadAtATime& operator=(const OneThreadAtATime&) { return *this; }

    // What is done when a second thread enters (`where`: the entry point):
    // by default the process ends with a message. Tests set their own.
    using Handler = void (*)(const char* where);
    static void setHandler(Handler handler) { s_handler = handler ? handler : &fail; }

    class Use {
    public:
        Use(const OneThreadAtATime& check, const char* where) : m_check(check)
        {
            const std::thread::id me = std::this_thread::get_id();
            std::thread::id owner;
            if (check.m_owner.compare_exchange_strong(owner, me, std::memory_order_acquire)) {
                check.m_depth = 1;
            } else if (owner == me) {
                ++check.m_depth;
            } else {
                m_owned = false;
                s_handler.load()(where);
            }
        }
        ~Use()
        {
            if (m_owned && --m_check.m_depth == 0)
                m_check.m_owner.store(std::thread::id(), std::memory_order_release);
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        const OneThreadAtATime& m_check;
        bool m_owned = true;
    };

private:
    static void fail(const char* where) { qFatal("%s: used by two threads at once", where); }

    inline static std::atomic<Handler> s_handler{&fail};
    mutable std::atomic<std::thread::id> m_owner{};
    mutable int m_depth = 0; // touched by the owner only
};

#ifdef NDEBUG
#define ONE_THREAD_AT_A_TIME(check) ((void)0)
#else
#define ONE_THREAD_AT_A_TIME_JOIN2(a, b) a##b
#define ONE_THREAD_AT_A_TIME_JOIN(a, b) ONE_THREAD_AT_A_TIME_JOIN2(a, b)
#define ONE_THREAD_AT_A_TIME(check)                                                                                    \
    const OneThreadAtATime::Use ONE_THREAD_AT_A_TIME_JOIN(oneThreadAtATimeUse_, __LINE__)(check, Q_FUNC_INFO)
#endif
