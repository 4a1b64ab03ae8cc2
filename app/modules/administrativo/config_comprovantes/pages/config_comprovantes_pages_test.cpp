/*
 * Drives the two settings pages through their routes and checks what ends up in
 * config_comprovantes. A test first seeds the row with SQL or notes its values, then opens a page
 * with naPagina, whose callback clicks, types and saves, and finally reads the columns back.
 * Widgets are looked up by object name, which the pages take from the visible titles. umaVenda()
 * changes the counter behind an open page, so the tests can tell a number the operator set from
 * one the page had merely loaded.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/modules/administrativo/config_comprovantes/controllers/config_numero_atendimento_controller.h"
#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace config_comprovantes_pages_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The receipt and attendance-number screens as the settings menu and the counter open them.
class ConfigComprovantesPagesTest : public ImpressaoScreenTest {
protected:
    // Works by title because the pages name each checkbox after its visible text.
    static QCheckBox* caixa(const QString& titulo) { return ScreenTest::find<QCheckBox>(titulo); }
    // Waits for the page and also for one of its fields to exist. Callers assert that the result
    // is not null before touching the widgets.
    static QWidget* aberta(const QString& pagina, const QString& campo) {
        return ScreenTest::shownWhen<QWidget>(pagina, [campo](QWidget*) { return ScreenTest::find(campo) != nullptr; });
    }
    static QString erro(const QString& campo) {
        auto* field = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(campo)->parentWidget());
        return field ? field->shownError() : QStringLiteral("<none>");
    }
    // Borrows the count helper to read one number: the query selects the column's value, not a
    // number of rows. The name is pasted into the SQL, so pass literal column names only.
    qint64 coluna(const QString& nome) {
        return count(QStringLiteral("SELECT %1 FROM config_comprovantes WHERE data_hora_deletado IS NULL").arg(nome));
    }
    // What the sale trigger does to the counter when a sale is stored.
    void umaVenda() {
        // In SQL, NULL + 1 is still NULL, so a test has to seed a number before calling this.
        db()->execute("UPDATE config_comprovantes SET proximo_numero_atendimento = proximo_numero_atendimento + 1");
    }
};

// A sale stored while a settings screen is open raises the next attendance number; saving the
// screen must not hand that number out a second time.
TEST_F(ConfigComprovantesPagesTest, SavingKeepsTheNextNumberSalesRaisedWhileTheScreenWasOpen) {
    // Starts from 40 with "Venda" on, so that a click turns it off and one sale makes the counter
    // 41.
    db()->execute("UPDATE config_comprovantes SET habilitado_numero_atendimento = 1, proximo_numero_atendimento = 40, "
                  "habilitado_venda = 1");
    naPagina(QStringLiteral("ConfigComprovantesPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes")); }, [this](QWidget*) {
                 // A failed ASSERT leaves only this lambda. The checks after naPagina still run,
                 // and may then fail as a consequence.
                 ASSERT_NE(aberta(QStringLiteral("ConfigComprovantesPage"), QStringLiteral("Venda")), nullptr);
                 // The sale has to come after the page is up: the page then holds 40 while the
                 // table already says 41.
                 umaVenda();
                 caixa(QStringLiteral("Venda"))->click();
                 clicarSalvar();
             });
    // The 0 proves that the save went through, which gives the next check its meaning: 41 and not
    // 40 shows that the save left the counter alone.
    EXPECT_EQ(coluna("habilitado_venda"), 0);
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 41) << "the receipt page";

    const auto abrirNumero = [] {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento"));
    };
    naPagina(QStringLiteral("ConfigNumeroAtendimentoPage"), abrirNumero, [this](QWidget*) {
        ASSERT_NE(aberta(QStringLiteral("ConfigNumeroAtendimentoPage"), QStringLiteral("Próximo número")), nullptr);
        // The field exists before loading fills it, so waiting for the page is not enough. Without
        // this wait the sale could come first and the page would load 42.
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Próximo número")) == QStringLiteral("41"); }));
        // Raises the counter to 42 while the field still shows 41. Only the checkbox is clicked
        // afterwards, so the number is never marked as altered.
        umaVenda();
        caixa(QStringLiteral("Habilitar"))->click();
        clicarSalvar();
    });
    EXPECT_EQ(coluna("habilitado_numero_atendimento"), 0);
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 42) << "the number page, its field untouched";

    // A number the operator types is the one stored, whatever the sales did meanwhile.
    db()->execute("UPDATE config_comprovantes SET habilitado_numero_atendimento = 1");
    naPagina(QStringLiteral("ConfigNumeroAtendimentoPage"), abrirNumero, [this](QWidget*) {
        ASSERT_NE(aberta(QStringLiteral("ConfigNumeroAtendimentoPage"), QStringLiteral("Próximo número")), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Próximo número")) == QStringLiteral("42"); }));
        digitar(QStringLiteral("Próximo número"), QStringLiteral("100"));
        // The sale comes after the typing and lifts the stored 42 to 43. The save must still give
        // 100, neither 43 nor 101.
        umaVenda();
        clicarSalvar();
    });
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 100);
    // Three saves later there is still one row: saving updates it and doesn't add another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes"), 1);
}

// Flips each checkbox once in a single visit, then expects each column to hold the opposite of its
// starting value.
TEST_F(ConfigComprovantesPagesTest, EachReceiptRowSavesItsOwnColumn) {
    struct Linha {
        const char* titulo;
        const char* coluna;
    };
    // The order matters: the order ticket's two options come before "Pedido de atendimento".
    // Clicking that one first would turn it off and disable them, and click() does nothing on a
    // disabled checkbox. Column names are spelled out because they can't be derived from the
    // titles: "Logomarca" is habilitado_impressao_logo.
    const Linha linhas[] = {
        {"Cancelamento", "habilitado_cancelamento"},
        {"Carnê de pagamento", "habilitado_carne_pagamento"},
        {"Devolução", "habilitado_devolucao"},
        {"Fechamento de caixa", "habilitado_fechamento_caixa"},
        {"DANFE Simplificado NF-e", "habilitado_danfe_simplificado_nfe"},
        {"NFC-e", "habilitado_nfce"},
        {"Número de atendimento", "habilitado_numero_atendimento"},
        {"Exibir valores dos itens", "habilitado_exibir_valores_itens"},
        {"Agrupar itens", "habilitado_agrupamento_dos_itens"},
        {"Pedido de atendimento", "habilitado_pedido_atendimento"},
        {"Entrega", "habilitado_pedido_entrega"},
        {"Pix", "habilitado_pix"},
        {"Recebimento de crediário", "habilitado_recebimento"},
        {"Sangria", "habilitado_sangria"},
        {"Suprimento", "habilitado_suprimento"},
        {"Ticket", "habilitado_ticket"},
        {"Transação POS", "habilitado_transacao_pos"},
        {"Venda", "habilitado_venda"},
        {"Logomarca", "habilitado_impressao_logo"},
    };
    QMap<QString, qint64> antes;
    // Notes the starting values instead of assuming them, as some receipts start on and others
    // off.
    for (const Linha& l : linhas) antes[l.coluna] = coluna(l.coluna);
    naPagina(QStringLiteral("ConfigComprovantesPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes")); }, [&](QWidget*) {
                 ASSERT_NE(aberta(QStringLiteral("ConfigComprovantesPage"), QStringLiteral("Venda")), nullptr);
                 // Screenshots are taken before any click, so they show the settings as stored.
                 for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
                     ScreenTest::showAt(window.get(), tamanho);
                     ScreenTest::saveScreenshot(QStringLiteral("config_comprovantes_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
                 }
                 for (const Linha& l : linhas) {
                     QCheckBox* box = caixa(QString::fromUtf8(l.titulo));
                     ASSERT_NE(box, nullptr) << l.titulo;
                     // Checked just before the click, so that loading is tested apart from saving:
                     // a box must first show its own column's value.
                     EXPECT_EQ(box->isChecked(), antes[l.coluna] == 1) << l.titulo;
                     box->click();
                 }
                 clicarSalvar();
             });
    // A column at 0 must become 1 and one at 1 must become 0. Two rows bound to the same flag
    // would flip it twice and leave it where it began, which fails here.
    for (const Linha& l : linhas) EXPECT_EQ(coluna(l.coluna), 1 - antes[l.coluna]) << l.coluna;
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 1) << "numbering switched on starts at 1";
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes"), 1);
}

TEST_F(ConfigComprovantesPagesTest, TheOrderTicketsOptionsGreyWithItAndKeepTheirTicks) {
    // Both options start ticked, so a lost tick would show. The order ticket's own flag is not
    // seeded: the click below counts on it being on at the start.
    db()->execute("UPDATE config_comprovantes SET habilitado_exibir_valores_itens = 1, habilitado_agrupamento_dos_itens = 1, "
                  "observacao_conferencia = NULL");
    naPagina(QStringLiteral("ConfigComprovantesPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes")); }, [](QWidget*) {
                 ASSERT_NE(aberta(QStringLiteral("ConfigComprovantesPage"), QStringLiteral("Venda")), nullptr);
                 caixa(QStringLiteral("Pedido de atendimento"))->click();
                 // Disabled and still ticked: refresh() greys the options but takes their ticks
                 // from their own flags.
                 for (const char* opcao : {"Exibir valores dos itens", "Agrupar itens"}) {
                     EXPECT_FALSE(caixa(QString::fromUtf8(opcao))->isEnabled()) << opcao;
                     EXPECT_TRUE(caixa(QString::fromUtf8(opcao))->isChecked()) << opcao;
                 }
                 ScreenTest::saveScreenshot(QStringLiteral("config_comprovantes_pedido_desligado"));
                 auto* nota = ScreenTest::find(QStringLiteral("Observação do comprovante de conferência"));
                 ASSERT_NE(nota, nullptr);
                 // Typed in lower case on purpose. The field capitalizes sentences, so the query
                 // below looks for 'Confira o troco'.
                 ScreenTest::type(nota, QStringLiteral("confira o troco"));
                 clicarSalvar();
             });
    // All conditions sit in one query, so a count of 1 means that the same row satisfies them
    // together.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes WHERE habilitado_pedido_atendimento = 0 AND "
                    "habilitado_exibir_valores_itens = 1 AND habilitado_agrupamento_dos_itens = 1 AND "
                    "observacao_conferencia = 'Confira o troco'"),
              1);
}

TEST_F(ConfigComprovantesPagesTest, TheAttendanceNumberIsCheckedOnlyWhileOnAndTheCountersOnSavedStoresIt) {
    // A NULL counter checks the fallback as well: the page must show 1 when no number has been
    // stored.
    db()->execute("UPDATE config_comprovantes SET habilitado_numero_atendimento = 0, proximo_numero_atendimento = NULL");
    // Shared pointers let the callback and the test body see the same values. The inner optional
    // tells "never called" apart from "called with false".
    auto entregue = std::make_shared<std::optional<ConfigComprovantesDto>>();
    auto gravarNumero = std::make_shared<std::optional<bool>>();
    // Plays the counter's part: it keeps what it is handed, closes the page and stores nothing,
    // which is why the column is still 0 at the end.
    const OnSavedConfigComprovantes onSaved = [entregue, gravarNumero](const ConfigComprovantesDto& config, bool gravar) {
        *entregue = config;
        *gravarNumero = gravar;
        Navigator::instance().popRoute();
    };
    const auto abrir = [onSaved] {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento"),
                                      {{QStringLiteral("onSaved"), QVariant::fromValue(onSaved)}});
    };
    naPagina(QStringLiteral("ConfigNumeroAtendimentoPage"), abrir, [this](QWidget*) {
        ASSERT_NE(aberta(QStringLiteral("ConfigNumeroAtendimentoPage"), QStringLiteral("Próximo número")), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Próximo número")) == QStringLiteral("1"); }));
        EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Próximo número"))->isEnabled()) << "numbering is off";
        EXPECT_FALSE(ScreenTest::find<QToolButton>(QStringLiteral("Reiniciar"))->isEnabled());
        // Switching numbering on enables the field and also turns its validation on, which the
        // next two saves rely on.
        caixa(QStringLiteral("Habilitar"))->click();
        digitar(QStringLiteral("Próximo número"), QString());
        clicarSalvar();
        EXPECT_EQ(erro(QStringLiteral("Próximo número")), QStringLiteral("Campo obrigatório"));
        digitar(QStringLiteral("Próximo número"), QStringLiteral("0"));
        // A rejected save must leave the page open, because the steps below go on using it; only
        // the callback closes it.
        clicarSalvar();
        EXPECT_EQ(erro(QStringLiteral("Próximo número")), QStringLiteral("Próximo número deve ser maior que zero."));
        digitar(QStringLiteral("Próximo número"), QStringLiteral("57"));
        for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("config_numero_atendimento_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        clicarSalvar();
    });
    // Stops here if the callback never ran, since the lines below read the optional's content.
    ASSERT_TRUE(entregue->has_value());
    EXPECT_TRUE((*entregue)->habilitadoNumeroAtendimento);
    EXPECT_EQ((*entregue)->proximoNumeroAtendimento, 57);
    EXPECT_EQ(*gravarNumero, true) << "the operator typed it";
    EXPECT_EQ(coluna("habilitado_numero_atendimento"), 0) << "the counter saves, not the screen";

    // Opened from the settings, "Reiniciar" then saving stores 1 itself.
    db()->execute("UPDATE config_comprovantes SET habilitado_numero_atendimento = 1, proximo_numero_atendimento = 80");
    naPagina(QStringLiteral("ConfigNumeroAtendimentoPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes/config_numero_atendimento")); },
             [this](QWidget*) {
                 ASSERT_NE(aberta(QStringLiteral("ConfigNumeroAtendimentoPage"), QStringLiteral("Próximo número")), nullptr);
                 ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Próximo número")) == QStringLiteral("80"); }));
                 // Puts 1 in the field and marks the number as altered, just as typing does.
                 ScreenTest::click(ScreenTest::find(QStringLiteral("Reiniciar")));
                 EXPECT_EQ(texto(QStringLiteral("Próximo número")), QStringLiteral("1"));
                 // Moves the stored 80 to 81 behind the page. The save must still leave exactly 1,
                 // since the operator asked for the restart.
                 umaVenda();
                 clicarSalvar();
             });
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 1);
    EXPECT_EQ(coluna("habilitado_numero_atendimento"), 1);
}

}  // namespace config_comprovantes_pages_test
