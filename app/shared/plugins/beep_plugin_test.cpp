#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "app/shared/plugins/beep_plugin.h"

namespace {

TEST(BeepPluginLinuxTest, EveryCallPlaysBothTones) {
    std::vector<Tone> played;
    BeepPluginLinux plugin([&played](const Tone& tone) { played.push_back(tone); });
    plugin.beepError();
    plugin.beepError();
    ASSERT_TRUE(QTest::qWaitFor([&played] { return played.size() >= 4; }, 2000));
    EXPECT_EQ(played.size(), 4u);
    int shortTones = 0;
    int longTones = 0;
    for (const Tone& tone : played) {
        EXPECT_EQ(tone.frequencyHz, 1200);
        if (tone.durationMs == 125) ++shortTones;
        if (tone.durationMs == 140) ++longTones;
    }
    EXPECT_EQ(shortTones, 2);
    EXPECT_EQ(longTones, 2);
    // The short tone comes first.
    EXPECT_EQ(played.front().durationMs, 125);
    EXPECT_EQ(played.back().durationMs, 140);
}

}  // namespace
