/*
 * Checks the storage arithmetic against disks with fixed figures, then the outcome when the disk
 * query throws, and last the plain relations that must hold on the real disk. The first two groups
 * pass their own DiskSpaceService into the helper, so their results do not depend on the machine.
 * The real-disk test calls the same functions without an argument and can therefore check only
 * ranges.
 */
#include <gtest/gtest.h>

#include "app/shared/helpers/calcula_armazenamento_helper.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"

namespace {

class FixedDisk : public DiskSpaceService {
public:
    FixedDisk(double totalMb, double freeMb) : total_(totalMb), free_(freeMb) {}
    double getFreeDiskSpaceMegabytes() const override { return free_; }
    double getTotalDiskSpaceMegabytes() const override { return total_; }

private:
    double total_;
    double free_;
};

class FailingDisk : public DiskSpaceService {
public:
    double getFreeDiskSpaceMegabytes() const override { throw AppException(QStringLiteral("disco indisponível")); }
    double getTotalDiskSpaceMegabytes() const override { throw AppException(QStringLiteral("disco indisponível")); }
};

TEST(CalculaArmazenamentoHelperTest, PercentageOfUsedSpace) {
    // The used share is what is not free: 25 GB free of 100 GB gives 75. The 0 of 0 row pins that
    // an empty disk yields 0 instead of the NaN a plain division would give.
    const struct {
        double totalMb;
        double freeMb;
        double percent;
    } cases[] = {
        {100 * 1024, 25 * 1024, 75.0},
        {100 * 1024, 100 * 1024, 0.0},
        {512, 0, 100.0},
        {0, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CalculaArmazenamentoHelper::calculaPorcentagemArmazenamento(FixedDisk(c.totalMb, c.freeMb)),
                         c.percent)
            << c.totalMb << " " << c.freeMb;
    }
    const FixedDisk disk(100 * 1024, 25 * 1024);
    // The disk answers in megabytes and the helper in bytes: 102400 * 1048576 = 107374182400 and
    // 25600 * 1048576 = 26843545600. Exact comparison works because a double holds these whole
    // numbers without rounding.
    EXPECT_EQ(CalculaArmazenamentoHelper::consultaArmazenamentoTotalDispositivo(disk), 107374182400.0);
    EXPECT_EQ(CalculaArmazenamentoHelper::consultaArmazenamentoLivreDispositivo(disk), 26843545600.0);
    EXPECT_EQ(CalculaArmazenamentoHelper::calculaArmazenamentoUtilizadoDispositivo(107374182400.0, 26843545600.0),
              80530636800.0);
}

class CalculaArmazenamentoFailureTest : public WorkingFolderTest {};

TEST_F(CalculaArmazenamentoFailureTest, AFailingDiskIsUnknownAndLoggedOnce) {
    const FailingDisk disk;
    EXPECT_DOUBLE_EQ(CalculaArmazenamentoHelper::calculaPorcentagemArmazenamento(disk), 0.0);
    // Counted before the two queries below, so whatever they log does not enter the figure.
    EXPECT_EQ(logText(QStringLiteral("log")).count(QStringLiteral("Erro: disco indisponível")), 1)
        << logText().toStdString();

    // A single figure that cannot be read is an empty optional, whereas the percentage becomes 0;
    // a percentage of 0 alone does not tell an unused disk from an unreadable one.
    EXPECT_FALSE(CalculaArmazenamentoHelper::consultaArmazenamentoLivreDispositivo(disk).has_value());
    EXPECT_FALSE(CalculaArmazenamentoHelper::consultaArmazenamentoTotalDispositivo(disk).has_value());
}

TEST_F(CalculaArmazenamentoFailureTest, TheRealDiskOfTheWorkingFolder) {
    const auto total = CalculaArmazenamentoHelper::consultaArmazenamentoTotalDispositivo();
    const auto free = CalculaArmazenamentoHelper::consultaArmazenamentoLivreDispositivo();
    // Stops the test here when a figure is missing, since the lines below dereference both
    // optionals.
    ASSERT_TRUE(total && free);
    EXPECT_GT(*total, 0.0);
    EXPECT_LE(*free, *total);
    const double percent = CalculaArmazenamentoHelper::calculaPorcentagemArmazenamento();
    EXPECT_GE(percent, 0.0);
    EXPECT_LE(percent, 100.0);
}

}  // namespace
