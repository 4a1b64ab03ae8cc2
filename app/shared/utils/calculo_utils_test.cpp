#include "app/shared/utils/calculo_utils.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

QDateTime at(int day, int hour = 0) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0)); }

// Late is a matter of days: the last grace day is on time until its very end, the next day
// is late from its first minute.
TEST(CalculoUtilsTest, FineAfterTheGraceDaysOnly) {
    const QDateTime vencimento = at(10);
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(12, 23), 3, 150, 2), 0);
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(13, 0), 3, 150, 2), 0);  // the last grace day
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(13, 23), 3, 150, 2), 0);
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(14, 0), 3, 150, 2), 3);
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(10, 10), 0, 150, 2), 0);  // the due day itself
    EXPECT_EQ(CalculoUtils::calcularValorMulta(vencimento, at(11), 0, 33.33, 2), 0.67);
}

TEST(CalculoUtilsTest, Interest) {
    struct Case {
        bool simples;
        QDateTime vencimento, pagamento;
        int carencia;
        double valor, taxa, esperado;
    };
    const Case cases[] = {
        {true, at(1), at(31), 5, 100, 2, 2.00},                                   // grace days not deducted
        {false, at(1), at(1).addDays(60), 0, 100, 2, 4.04},                        // 100 x 1.02^2 - 100
        {true, at(1), at(1).addDays(15), 0, 100, 2, 1.00},                         // half a month
        {true, at(1), at(5), 5, 100, 2, 0},                                        // within grace
        {false, at(1), at(3), 5, 100, 2, 0},
        {true, at(1), at(1, 23), 0, 100, 2, 0},                                    // 0 whole days
        {true, at(1), at(2, 23), 0, 100, 3, 0.10},                                 // late, 1 whole day
        {true, at(1), at(1).addDays(45), 0, 100, 2, 3.00},                         // 45 days
        {false, at(1), at(1).addDays(45), 0, 100, 2, 3.01},                        // 100 x 1.02^1.5 - 100
        {true, at(1), at(6, 23), 5, 100, 2, 0},                                    // the last grace day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pagamento.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(CalculoUtils::calcularValorJuros(c.simples, c.vencimento, c.pagamento, c.carencia, c.valor, c.taxa),
                         c.esperado);
    }
}

}  // namespace
