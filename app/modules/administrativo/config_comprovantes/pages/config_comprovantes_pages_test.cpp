#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace config_comprovantes_pages_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The receipt and attendance-number screens as the settings menu and the counter open them.
class ConfigComprovantesPagesTest : public ImpressaoScreenTest {
protected:
    static QCheckBox* caixa(const QString& titulo) { return ScreenTest::find<QCheckBox>(titulo); }
    static QWidget* aberta(const QString& pagina, const QString& campo) {
        return ScreenTest::shownWhen<QWidget>(pagina, [campo](QWidget*) { return ScreenTest::find(campo) != nullptr; });
    }
    static QString erro(const QString& campo) {
        auto* field = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(campo)->parentWidget());
        return field ? field->shownError() : QStringLiteral("<none>");
    }
    qint64 coluna(const QString& nome) {
        return count(QStringLiteral("SELECT %1 FROM config_comprovantes WHERE data_hora_deletado IS NULL").arg(nome));
    }
};

TEST_F(ConfigComprovantesPagesTest, EachReceiptRowSavesItsOwnColumn) {
    struct Linha {
        const char* titulo;
        const char* coluna;
    };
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
    for (const Linha& l : linhas) antes[l.coluna] = coluna(l.coluna);
    naPagina(QStringLiteral("ConfigComprovantesPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes")); }, [&](QWidget*) {
                 ASSERT_NE(aberta(QStringLiteral("ConfigComprovantesPage"), QStringLiteral("Venda")), nullptr);
                 for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
                     ScreenTest::showAt(window.get(), tamanho);
                     ScreenTest::saveScreenshot(QStringLiteral("config_comprovantes_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
                 }
                 for (const Linha& l : linhas) {
                     QCheckBox* box = caixa(QString::fromUtf8(l.titulo));
                     ASSERT_NE(box, nullptr) << l.titulo;
                     EXPECT_EQ(box->isChecked(), antes[l.coluna] == 1) << l.titulo;
                     box->click();
                 }
                 clicarSalvar();
             });
    for (const Linha& l : linhas) EXPECT_EQ(coluna(l.coluna), 1 - antes[l.coluna]) << l.coluna;
    EXPECT_EQ(coluna("proximo_numero_atendimento"), 1) << "numbering switched on starts at 1";
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes"), 1);
}

TEST_F(ConfigComprovantesPagesTest, TheOrderTicketsOptionsGreyWithItAndKeepTheirTicks) {
    db()->execute("UPDATE config_comprovantes SET habilitado_exibir_valores_itens = 1, habilitado_agrupamento_dos_itens = 1, "
                  "observacao_conferencia = NULL");
    naPagina(QStringLiteral("ConfigComprovantesPage"),
             [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_comprovantes")); }, [](QWidget*) {
                 ASSERT_NE(aberta(QStringLiteral("ConfigComprovantesPage"), QStringLiteral("Venda")), nullptr);
                 caixa(QStringLiteral("Pedido de atendimento"))->click();
                 for (const char* opcao : {"Exibir valores dos itens", "Agrupar itens"}) {
                     EXPECT_FALSE(caixa(QString::fromUtf8(opcao))->isEnabled()) << opcao;
                     EXPECT_TRUE(caixa(QString::fromUtf8(opcao))->isChecked()) << opcao;
                 }
                 ScreenTest::saveScreenshot(QStringLiteral("config_comprovantes_pedido_desligado"));
                 auto* nota = ScreenTest::find(QStringLiteral("Observação do comprovante de conferência"));
                 ASSERT_NE(nota, nullptr);
                 ScreenTest::type(nota, QStringLiteral("confira o troco"));
                 clicarSalvar();
             });
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes WHERE habilitado_pedido_atendimento = 0 AND "
                    "habilitado_exibir_valores_itens = 1 AND habilitado_agrupamento_dos_itens = 1 AND "
                    "observacao_conferencia = 'Confira o troco'"),
              1);
}

}  // namespace config_comprovantes_pages_test
