/*
 * Checks the text, severity and threshold of logged lines, then how SafeInvoke raises a callback
 * list. The logging tests create a TestWorld, call the static LogHelper functions and read the
 * captured lines back from that world. The SafeInvoke tests bind methods of a Calls recorder into
 * a CallbackList, raise it and compare the recorded strings, so both the order of the calls and
 * their arguments show up in one comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/CallbackList.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LogLine;
using engine::LogSeverity;
using Lines = std::vector<std::string>;

TEST(LogHelper, LineIsTagSeparatorAndMessage) {
    struct Case {
        const char* message;
        const char* tag;
        std::string expected;
    };
    // A null tag or message counts as empty text, and the separator is written regardless: two
    // nulls still give ": ".
    const std::vector<Case> cases = {
        {"A", "B", "B: A"},
        {"A", "", ": A"},
        {"Start event invoked", "", ": Start event invoked"},
        {nullptr, "B", "B: "},
        {"A", nullptr, ": A"},
        {nullptr, nullptr, ": "},
    };
    for (const Case& c : cases) {
        // A new world per case keeps lines of earlier cases out of the exact comparison below.
        testing_support::TestWorld t;
        LogHelper::Log(c.message, c.tag, 0);
        EXPECT_EQ(t.log.Lines(), (std::vector<LogLine>{{LogSeverity::Info, c.expected}}))
            << "message " << (c.message ? c.message : "(none)") << ", tag "
            << (c.tag ? c.tag : "(none)");
    }
}

TEST(LogHelper, LongLineIsKeptWhole) {
    testing_support::TestWorld t;
    const std::string message(100000, 'x');
    LogHelper::Log(message, "", 0);
    // The separator adds two characters, so the kept line is 100002 characters long.
    EXPECT_EQ(t.Lines(), Lines{": " + message});
}

TEST(LogHelper, EachOperationWritesItsSeverityFromTheThresholdUp) {
    using Write = void (*)(LogText, LogText, int);
    struct Case {
        Write write;
        LogSeverity severity;
    };
    const std::vector<Case> cases = {
        {&LogHelper::Log, LogSeverity::Info},
        {&LogHelper::LogWarning, LogSeverity::Warning},
        {&LogHelper::LogError, LogSeverity::Error},
    };
    // The levels -1, 0 and 7 used below only straddle a threshold of 0, so the test stops here if
    // minimumLevel has another value.
    ASSERT_EQ(LogHelper::minimumLevel, 0);
    for (const Case& c : cases) {
        testing_support::TestWorld t;
        // The threshold is inclusive: -1 is dropped, while 0 and 7 are written. The level decides
        // only whether a line appears; its severity comes from the function called.
        c.write("below", "", -1);
        c.write("at", "", 0);
        c.write("above", "", 7);
        EXPECT_EQ(t.log.Lines(),
                  (std::vector<LogLine>{{c.severity, ": at"}, {c.severity, ": above"}}));
    }
}

TEST(LogHelper, LogFormatFillsPlaceholdersOfTagAndMessage) {
    testing_support::TestWorld t;
    LogHelper::LogFormat("x{0}", "t", 0, 5);
    // The tag is part of the format text, so its braces are placeholders too.
    LogHelper::LogFormat("{0} and {0}", "{1}", 0, std::string("a"), "b");
    // Booleans are written capitalised, so true becomes "True".
    LogHelper::LogFormat("Pause event invoked with value: {0}", "", 0, true);
    LogHelper::LogFormat("{0}|{1}|{2}", "", 0, false, 0.5f, -3);
    // Doubled braces stand for literal ones, so {{0}} comes out as {0} and only the second
    // placeholder takes the 1.
    LogHelper::LogFormat("{{0}} {0}", "", 0, 1);
    // A placeholder without a matching argument stays in the text as written instead of raising an
    // error.
    LogHelper::LogFormat("missing {1}", "", 0, 1);
    LogHelper::LogFormat("dropped {0}", "", -1, 1);
    // Seven calls leave six lines, because the last call has level -1 and is dropped.
    EXPECT_EQ(t.log.Lines(), (std::vector<LogLine>{
                                 {LogSeverity::Info, "t: x5"},
                                 {LogSeverity::Info, "b: a and a"},
                                 {LogSeverity::Info, ": Pause event invoked with value: True"},
                                 {LogSeverity::Info, ": False|0.5|-3"},
                                 {LogSeverity::Info, ": {0} 1"},
                                 {LogSeverity::Info, ": missing {1}"},
                             }));
}

TEST(LogHelper, WorkInProgressLineFromTheThresholdUp) {
    testing_support::TestWorld t;
    LogHelper::LogWorkInProgress(-1);
    EXPECT_TRUE(t.Lines().empty());
    LogHelper::LogWorkInProgress(0);
    // The line starts with the separator, just as a line with an empty tag does.
    EXPECT_EQ(t.Infos(), Lines{": This feature is still Work in Progress!"});
}

// Records the calls of its subscribers, in order.
struct Calls {
    std::vector<std::string> seen;
    void First() { seen.push_back("first"); }
    void Second() { seen.push_back("second"); }
    // Records before it throws, so the list shows that the subscriber was reached.
    void Fail() {
        seen.push_back("fail");
        throw std::runtime_error("subscriber failed");
    }
    void Number(const int& n) { seen.push_back("number " + std::to_string(n)); }
    void Pair(const int& n, const std::string& s) {
        seen.push_back("pair " + std::to_string(n) + " " + s);
    }
};

TEST(SafeInvoke, WithoutSubscribersDoesNothing) {
    testing_support::TestWorld t;
    engine::CallbackList<> none;
    engine::CallbackList<int> noneWithArgument;
    ActionExtensions::SafeInvoke(none);
    ActionExtensions::SafeInvoke(noneWithArgument, 1);
    EXPECT_TRUE(t.Lines().empty());
}

TEST(SafeInvoke, CallsSubscribersInOrderWithTheArguments) {
    Calls calls;
    engine::CallbackList<> action;
    action.Subscribe(engine::Delegate<>::Bind<&Calls::First>(&calls));
    action.Subscribe(engine::Delegate<>::Bind<&Calls::Second>(&calls));
    ActionExtensions::SafeInvoke(action);
    EXPECT_EQ(calls.seen, (Lines{"first", "second"}));

    // The same recorder serves all three lists, so the earlier entries must go before the calls
    // with arguments are compared.
    calls.seen.clear();
    engine::CallbackList<int> one;
    one.Subscribe(engine::Delegate<int>::Bind<&Calls::Number>(&calls));
    ActionExtensions::SafeInvoke(one, 42);
    engine::CallbackList<int, std::string> two;
    two.Subscribe(engine::Delegate<int, std::string>::Bind<&Calls::Pair>(&calls));
    ActionExtensions::SafeInvoke(two, 7, std::string("seven"));
    EXPECT_EQ(calls.seen, (Lines{"number 42", "pair 7 seven"}));
}

// The exception passes through SafeInvoke to the caller, and Second, subscribed after Fail, is not
// called in that raise.
TEST(SafeInvoke, FailingSubscriberEndsTheRaiseAndReachesTheCaller) {
    Calls calls;
    engine::CallbackList<> action;
    action.Subscribe(engine::Delegate<>::Bind<&Calls::First>(&calls));
    action.Subscribe(engine::Delegate<>::Bind<&Calls::Fail>(&calls));
    action.Subscribe(engine::Delegate<>::Bind<&Calls::Second>(&calls));
    EXPECT_THROW(ActionExtensions::SafeInvoke(action), std::runtime_error);
    EXPECT_EQ(calls.seen, (Lines{"first", "fail"}));

    // The list is usable after the failure: removing during no raise takes effect at once.
    action.Unsubscribe(engine::Delegate<>::Bind<&Calls::Fail>(&calls));
    calls.seen.clear();
    ActionExtensions::SafeInvoke(action);
    // Removing Fail keeps the order of the other two, and Second is now reached.
    EXPECT_EQ(calls.seen, (Lines{"first", "second"}));
}

}  // namespace
