#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <thread>
#include <vector>

#include "app/shared/plugins/device_info_plugin_linux.h"
#include "testing/temp_folder.h"

namespace {

using Files = QHash<QString, QString>;

DeviceInfoPluginLinux::FileReader readerOf(const Files& files) {
    return [files](const QString& path) { return files.value(path, QString()); };
}

QString readDeviceGuid(const TempFolder& folder) {
    QFile file(folder.file(QStringLiteral("device_guid.txt")));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

struct SerialCase {
    const char* name;
    Files files;
    // Null: the identifier kept in device_guid.txt.
    QString expected;
};

const QString kUuid = QStringLiteral("/sys/class/dmi/id/product_uuid");
const QString kMachineId = QStringLiteral("/etc/machine-id");
const QString kProductSerial = QStringLiteral("/sys/class/dmi/id/product_serial");
const QString kBoardSerial = QStringLiteral("/sys/class/dmi/id/board_serial");

class SerialSelectionTest : public WorkingFolderTest,
                            public ::testing::WithParamInterface<SerialCase> {};

TEST_P(SerialSelectionTest, PicksTheIdentityTheRulesName) {
    DeviceInfoPluginLinux plugin(readerOf(GetParam().files));
    const QString serial = plugin.serial();
    if (GetParam().expected.isNull()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(serial).hasMatch())
            << serial.toStdString();
        EXPECT_EQ(readDeviceGuid(folder()), serial);
        EXPECT_EQ(plugin.serial(), serial) << "a second call must keep the identifier";
    } else {
        EXPECT_EQ(serial, GetParam().expected);
        EXPECT_TRUE(readDeviceGuid(folder()).isNull()) << "no fallback file when hardware answers";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SerialSelectionTest,
    ::testing::Values(
        SerialCase{"UuidWithHyphens",
                   {{kUuid, QStringLiteral("4C4C4544-0051-3510-8052-B4C04F4E4B32\n")},
                    {kProductSerial, QStringLiteral("ABCDEFGH12")}},
                   QStringLiteral("4C4C4544005135108052B4C04F4E4B32")},
        SerialCase{"MachineIdWhenUuidUnreadable",
                   {{kMachineId, QStringLiteral("0123456789abcdef0123456789abcdef\n")}},
                   QStringLiteral("0123456789abcdef0123456789abcdef")},
        SerialCase{"OemPlaceholderSerialIsLongEnough",
                   {{kUuid, QStringLiteral("")},
                    {kProductSerial, QStringLiteral("To be filled by O.E.M.")}},
                   QStringLiteral("TobefilledbyOEM")},
        SerialCase{"BoardSerialWhenProductSerialMissing",
                   {{kBoardSerial, QStringLiteral("  BSN-1234-5678 \n")}},
                   QStringLiteral("BSN12345678")},
        SerialCase{"SixteenCharacterUuidIsEnough",
                   {{kUuid, QStringLiteral("1234-5678-9012-3456")},
                    {kProductSerial, QStringLiteral("SERIAL9999")}},
                   QStringLiteral("1234567890123456")},
        SerialCase{"FifteenCharacterUuidFallsToSerial",
                   {{kUuid, QStringLiteral("123456789012345")},
                    {kProductSerial, QStringLiteral("SERIAL99")}},
                   QStringLiteral("SERIAL99")},
        SerialCase{"SerialZeroUsesTheFile",
                   {{kUuid, QStringLiteral("")}, {kProductSerial, QStringLiteral("0")}},
                   QString()},
        SerialCase{"SevenCharacterSerialUsesTheFile",
                   {{kProductSerial, QStringLiteral("SERIAL9")}},
                   QString()},
        SerialCase{"NothingReadable", {}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

class DeviceGuidFileTest : public WorkingFolderTest {};

TEST_F(DeviceGuidFileTest, AnExistingFileIsReturnedAsItWasWritten) {
    QFile file(folder().file(QStringLiteral("device_guid.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ab12cd34ef56ab12cd34ef56ab12cd34");
    file.close();
    DeviceInfoPluginLinux plugin(readerOf({}));
    EXPECT_EQ(plugin.serial(), QStringLiteral("ab12cd34ef56ab12cd34ef56ab12cd34"));
}

TEST_F(DeviceGuidFileTest, ConcurrentFirstCallsShareOneIdentifier) {
    constexpr int kThreads = 8;
    std::vector<QString> serials(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&serials, i] { serials[i] = DeviceInfoPluginLinux(readerOf({})).serial(); });
    }
    for (auto& thread : threads) thread.join();
    const QString stored = readDeviceGuid(folder());
    ASSERT_EQ(stored.size(), 32);
    for (const QString& serial : serials) EXPECT_EQ(serial, stored);
}

TEST_F(DeviceGuidFileTest, ThePlatformInstanceKeepsItsIdentity) {
    DeviceInfoPluginBase& plugin = DeviceInfoPluginBase::instance();
    const QString first = plugin.serial();
    EXPECT_GT(first.size(), 7);
    EXPECT_EQ(plugin.serial(), first);
}

struct DeviceCase {
    const char* name;
    Files files;
    QString expected;
};

class DeviceDescriptionTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceDescriptionTest, JoinsBoardProcessorAndMemory) {
    DeviceInfoPluginLinux plugin(readerOf(GetParam().files));
    EXPECT_EQ(plugin.device(), GetParam().expected);
    EXPECT_EQ(plugin.model(), GetParam().expected);
}

const QString kCpuInfo = QStringLiteral(
    "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD Ryzen 5 3600 6-Core Processor\n"
    "processor\t: 1\nmodel name\t: AMD Ryzen 5 3600 6-Core Processor\n");

INSTANTIATE_TEST_SUITE_P(
    Sources, DeviceDescriptionTest,
    ::testing::Values(
        DeviceCase{"WholeGigabytes",
                   {{QStringLiteral("/sys/class/dmi/id/board_vendor"), QStringLiteral("ASUSTeK COMPUTER INC.\n")},
                    {QStringLiteral("/sys/class/dmi/id/board_name"), QStringLiteral("PRIME B450M-A\n")},
                    {QStringLiteral("/proc/cpuinfo"), kCpuInfo},
                    {QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal:       16777216 kB\nMemFree: 1 kB\n")}},
                   QStringLiteral("ASUSTeK COMPUTER INC. PRIME B450M-A - AMD Ryzen 5 3600 6-Core "
                                  "Processor - 16.0 GB")},
        DeviceCase{"FractionOfGigabyteAndDiacritics",
                   {{QStringLiteral("/sys/class/dmi/id/board_vendor"), QStringLiteral("Fábrica São João")},
                    {QStringLiteral("/sys/class/dmi/id/board_name"), QStringLiteral("Placa Única")},
                    {QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name : Processador Genérico\n")},
                    // 8 060 MB and a few kB that do not make another megabyte.
                    {QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal: 8253900 kB\n")}},
                   QStringLiteral("Fabrica Sao Joao Placa Unica - Processador Generico - 7.87109375 GB")},
        DeviceCase{"NothingReadable",
                   {},
                   QStringLiteral("/sys/class/dmi/id/board_vendor not found "
                                  "/sys/class/dmi/id/board_name not found - /proc/cpuinfo not "
                                  "found - 0.0 GB")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceInfoPluginLinuxTest, ManufacturerIsTheTrimmedSystemVendor) {
    DeviceInfoPluginLinux plugin(
        readerOf({{QStringLiteral("/sys/class/dmi/id/sys_vendor"), QStringLiteral(" Dell Inc.\n")}}));
    EXPECT_EQ(plugin.manufacturer(), QStringLiteral("Dell Inc."));
    EXPECT_EQ(DeviceInfoPluginLinux(readerOf({})).manufacturer(), QStringLiteral(""));
}

TEST(DeviceInfoPluginLinuxTest, AppVersionKeepsMajorMinorAndPatch) {
    const std::pair<const char*, const char*> cases[] = {
        {"3.14.2.7", "3.14.2"}, {"1.0.0", "1.0.0"}, {" 2.10.31 ", "2.10.31"},
        {"1.0", ""},           {"", ""},           {"a.b.c", ""}};
    for (const auto& [build, expected] : cases) {
        DeviceInfoPluginLinux plugin(readerOf({}), QString::fromLatin1(build));
        EXPECT_EQ(plugin.appVersion(), QString::fromLatin1(expected)) << build;
    }
    EXPECT_EQ(DeviceInfoPluginBase::instance().appVersion(),
              DeviceInfoPluginLinux::versionOfBuild(QStringLiteral(OSKEL_APP_VERSION)));
    EXPECT_FALSE(DeviceInfoPluginBase::instance().appVersion().isEmpty());
}

}  // namespace
