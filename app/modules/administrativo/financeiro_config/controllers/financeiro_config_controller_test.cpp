/*
 * Follows the financial settings from the table through load, edit and save, and back to the
 * table. What was written is judged by reading the row with plain SQL rather than by asking the
 * controller, so a value that only changed in memory cannot pass as saved.
 */
#include "app/modules/administrativo/financeiro_config/controllers/financeiro_config_controller.h"

#include <gtest/gtest.h>

#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace financeiro_config_controller_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Gives the message of the AppException that the action throws, or an empty text when it throws
// nothing. An exception of another type passes through and fails the test.
QString mensagem(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const AppException& e) {
        return e.message();
    }
    return QString();
}

// The settings' single row, read, kept and written through the real service; the centralised
// base is inactive.
class FinanceiroConfigControllerTest : public AppDatabaseTest {
protected:
    std::shared_ptr<FinanceiroConfigService> service =
        std::make_shared<FinanceiroConfigService>(std::make_shared<FinanceiroConfigRepositoryLocal>(), nullptr);
    // Declared after `service`, because fields are initialised in order and this one is built from
    // it.
    FinanceiroConfigController controller{service};

    // The row as kind, interest, fine and grace days: "1 1 2.5 2" is kind 1, interest 1, fine 2.5
    // and 2 days. It needs a row to exist, so the test that empties the table counts rows instead.
    QString linha() {
        const SqlRow l = db()->rawQuery(QStringLiteral("SELECT * FROM financeiro_config")).first();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l.value(QStringLiteral("tipo_juros")).toInt())
            .arg(l.value(QStringLiteral("juros_percentual")).toDouble())
            .arg(l.value(QStringLiteral("multa_percentual")).toDouble())
            .arg(l.value(QStringLiteral("carencia")).toInt());
    }
};

TEST_F(FinanceiroConfigControllerTest, AnUnknownStoredKindShowsSimpleInterestAndIsRefusedUntilOneIsChosen) {
    // An UPDATE is enough because the new database already has its settings row. The value 7 names
    // no kind of interest.
    db()->execute("UPDATE financeiro_config SET tipo_juros = 7, juros_percentual = 1, carencia = 2");
    controller.load();
    EXPECT_EQ(controller.tipoJuros(), EnumTipoJuros::simples);
    EXPECT_EQ(controller.diasCarencia(), 2);
    // The simple interest shown above is only a fallback of the getter; the record itself still
    // has no kind, and that is what saving refuses.
    EXPECT_EQ(mensagem([&] { controller.save(); }), QStringLiteral("Tipo de juros inválido."));
    EXPECT_EQ(linha(), QStringLiteral("7 1 0 2")) << "nothing written";
    EXPECT_FALSE(controller.isLoading()) << "also after a failure";

    EXPECT_EQ(controller.setTipoJuros(EnumTipoJuros::composto), EnumTipoJuros::composto);
    EXPECT_EQ(controller.setMultaPercentual(2.5), 2.5);
    controller.save();
    // The kind and the fine are the new values, while interest 1 and grace 2 are still those
    // loaded, so saving keeps the fields nobody edited.
    EXPECT_EQ(linha(), QStringLiteral("1 1 2.5 2"));
}

TEST_F(FinanceiroConfigControllerTest, WithoutARecordTheDefaultsShowTheSettersChangeNothingAndSavingWritesNothing) {
    db()->execute("DELETE FROM financeiro_config");
    // With the row gone, load() returns normally and leaves no record, rather than throwing.
    controller.load();
    EXPECT_FALSE(controller.config().has_value());
    EXPECT_EQ(controller.tipoJuros(), EnumTipoJuros::simples);
    EXPECT_EQ(controller.jurosPercentual(), 0);
    EXPECT_EQ(controller.multaPercentual(), 0);
    EXPECT_EQ(controller.diasCarencia(), 0);
    EXPECT_EQ(controller.setTipoJuros(EnumTipoJuros::composto), std::nullopt);
    EXPECT_EQ(controller.setJurosPercentual(3), std::nullopt);
    EXPECT_EQ(controller.setDiasCarencia(4), std::nullopt);
    controller.save();
    // Saving must not create a row out of the defaults on show.
    EXPECT_EQ(count("SELECT COUNT(*) FROM financeiro_config"), 0);
}

TEST_F(FinanceiroConfigControllerTest, DeletingTheSettingsIsRefused) {
    EXPECT_FALSE(controller.canDelete());
    EXPECT_EQ(mensagem([&] { controller.deleteRecord(); }), QStringLiteral("Não é permitido deletar a configuração financeira."));
    // The refusal comes before anything is removed, so the row is still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM financeiro_config"), 1);
}

}  // namespace financeiro_config_controller_test
