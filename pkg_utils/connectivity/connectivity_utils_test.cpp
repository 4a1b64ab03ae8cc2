#include <gtest/gtest.h>

#include <QStringList>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "pkg_utils/connectivity/connectivity_utils.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"

namespace {

using std::chrono::milliseconds;

enum class Answer { Address, NoAddress, EmptyAddress, Failure, Hang };

// A resolver whose hosts answer as a test says; hanging hosts wait until the test ends.
class ScriptedResolver {
public:
    explicit ScriptedResolver(QHash<QString, Answer> answers)
        : state_(std::make_shared<State>()) {
        state_->answers = std::move(answers);
    }
    ~ScriptedResolver() {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->release.notify_all();
    }
    ConnectivityUtils::Resolver resolver() const {
        return [state = state_](const QString& host) -> QList<QByteArray> {
            std::unique_lock lock(state->mutex);
            state->asked.append(host);
            switch (state->answers.value(host, Answer::Failure)) {
                case Answer::Address:
                    return {QByteArray("\x7f\x00\x00\x01", 4)};
                case Answer::NoAddress:
                    return {};
                case Answer::EmptyAddress:
                    return {QByteArray()};
                case Answer::Hang:
                    state->release.wait(lock, [&] { return state->released; });
                    throw std::runtime_error("timed out");
                case Answer::Failure:
                    break;
            }
            throw std::runtime_error("host not found");
        };
    }
    QStringList asked() const {
        std::lock_guard lock(state_->mutex);
        return state_->asked;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable release;
        bool released = false;
        QHash<QString, Answer> answers;
        QStringList asked;
    };
    std::shared_ptr<State> state_;
};

// The outcome must not hang on how soon a busy machine runs a thread: a host that hangs is
// given a wait it can never meet, and a host that answers one it always meets.
ConnectivityUtils::Probe probeOf(const ScriptedResolver& resolver, const QHash<QString, Answer>& answers) {
    ConnectivityUtils::Probe probe{{}, resolver.resolver()};
    for (const char* host : {"primeiro", "segundo", "terceiro"}) {
        const QString name = QString::fromLatin1(host);
        const bool hangs = answers.value(name, Answer::Failure) == Answer::Hang;
        probe.hosts.push_back({name, hangs ? milliseconds(20) : milliseconds(60000)});
    }
    return probe;
}

struct ProbeCase {
    const char* name;
    QHash<QString, Answer> answers;
    bool online;
    QStringList asked;
};

class ConnectivityProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ConnectivityProbeTest, AnswersFromTheFirstResolutionThatCompletes) {
    ScriptedResolver resolver(GetParam().answers);
    EXPECT_EQ(ConnectivityUtils::isOnline(probeOf(resolver, GetParam().answers)), GetParam().online);
    // A host is asked on a thread of its own, which may start after the probe moved on to the
    // next host or gave up: the hosts asked are waited for and compared without their order.
    // A host is only tried once the one before it had its turn, so the set says which turns ran.
    QStringList asked;
    for (int turn = 0; turn < 500 && (asked = resolver.asked()).size() < GetParam().asked.size(); ++turn)
        std::this_thread::sleep_for(milliseconds(10));
    QStringList expected = GetParam().asked;
    asked.sort();
    expected.sort();
    EXPECT_EQ(asked, expected);
}

const QString k1 = QStringLiteral("primeiro");
const QString k2 = QStringLiteral("segundo");
const QString k3 = QStringLiteral("terceiro");

INSTANTIATE_TEST_SUITE_P(
    Answers, ConnectivityProbeTest,
    ::testing::Values(
        ProbeCase{"FirstResolves", {{k1, Answer::Address}}, true, {k1}},
        ProbeCase{"FirstHasNoAddress", {{k1, Answer::NoAddress}, {k2, Answer::Address}}, false, {k1}},
        ProbeCase{"EmptyRawAddressDoesNotCount", {{k1, Answer::EmptyAddress}}, false, {k1}},
        // No network: the first failure answers at once, the others are never tried.
        ProbeCase{"FirstFailsWithoutTryingOthers",
                  {{k1, Answer::Failure}, {k2, Answer::Address}}, false, {k1}},
        ProbeCase{"FirstHangsSecondResolves",
                  {{k1, Answer::Hang}, {k2, Answer::Address}}, true, {k1, k2}},
        ProbeCase{"FirstHangsSecondFails",
                  {{k1, Answer::Hang}, {k2, Answer::Failure}, {k3, Answer::Address}}, false, {k1, k2}},
        ProbeCase{"TwoHangThirdResolves",
                  {{k1, Answer::Hang}, {k2, Answer::Hang}, {k3, Answer::Address}}, true, {k1, k2, k3}},
        ProbeCase{"AllHang", {{k1, Answer::Hang}, {k2, Answer::Hang}, {k3, Answer::Hang}}, false,
                  {k1, k2, k3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectivityUtilsTest, SystemResolverOnNamesThatNeedNoInternet) {
    const auto probe = [](const char* host) {
        return ConnectivityUtils::Probe{{{QString::fromLatin1(host), milliseconds(5000)}},
                                        &ConnectivityUtils::resolveWithSystem};
    };
    EXPECT_TRUE(ConnectivityUtils::isOnline(probe("localhost")));
    // The reserved .invalid domain never resolves, with or without a network.
    EXPECT_FALSE(ConnectivityUtils::isOnline(probe("host-inexistente.invalid")));
    EXPECT_FALSE(ConnectivityUtils::isOnline(ConnectivityUtils::Probe{}));
}

TEST(ConnectivityUtilsTest, TheDeploymentSettingNamesTheOneHostProbed) {
    ScopedEnvironmentVariable host(DeploymentSettings::kConnectivityProbeHost);
    host.set({});
    EXPECT_EQ(ConnectivityUtils::defaultProbe().hosts.size(), 3u) << "the public hosts when unset";
    host.set("localhost");
    const ConnectivityUtils::Probe probe = ConnectivityUtils::defaultProbe();
    ASSERT_EQ(probe.hosts.size(), 1u);
    EXPECT_EQ(probe.hosts.front().name, QStringLiteral("localhost"));
    EXPECT_TRUE(ConnectivityUtils::isOnline(probe));
}

}  // namespace
