#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/modules/comprovante_pdf/receipts/receipt_fechamento_caixa.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"

namespace receipt_fechamento_caixa_test {

using F = EnumFormaPagamento;

FechamentoCaixaOperacaoItem operacao(TipoOperacaoFechamentoCaixaEnum tipo, F forma, double valor,
                                     std::optional<EnumFormaPagamentoCartaoCredito> cartao = std::nullopt) {
    FechamentoCaixaOperacaoItem o;
    o.tipoOperacao = tipo;
    o.formaPagamento = forma;
    o.valor = valor;
    o.tipoCartaoCredito = cartao;
    return o;
}

FechamentoCaixaFormaPagamentoDto total(F forma, double valor) {
    FechamentoCaixaFormaPagamentoDto t;
    t.formaPagamento = forma;
    t.valor = valor;
    return t;
}

DadosEmpresaDto empresa(const QString& cpfCnpj, const QString& ie = {}) {
    DadosEmpresaDto e;
    e.nome = QStringLiteral("Pão Quente");
    e.razaoSocial = QStringLiteral("Padaria Pão Quente Ltda");
    e.cpfCnpj = cpfCnpj;
    e.inscricaoEstadual = ie;
    e.fone = QStringLiteral("(44) 3333-0000");
    CidadeDto cidade;
    cidade.descricao = QStringLiteral("Maringá");
    cidade.siglaEstado = QStringLiteral("pr");
    e.endereco.cidade = cidade;
    return e;
}

class ReceiptFechamentoCaixaTest : public WorkingFolderTest {
protected:
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};

    static FechamentoCaixaDto sessao(bool fechada) {
        FechamentoCaixaDto caixa;
        caixa.dataAbertura = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
        if (fechada) caixa.dataFechamento = QDateTime(QDate(2026, 12, 14), QTime(13, 30));
        caixa.fechamentoCaixaFormaPagamentos = {total(F::dinheiro, 130), total(F::cartaoCredito, 200), total(F::pix, 15.5)};
        using T = TipoOperacaoFechamentoCaixaEnum;
        caixa.operacoes = {operacao(T::venda, F::dinheiro, 100), operacao(T::suprimento, F::dinheiro, 50),
                           operacao(T::sangria, F::dinheiro, -20),
                           operacao(T::venda, F::cartaoCredito, 200, EnumFormaPagamentoCartaoCredito::aVista),
                           operacao(T::venda, F::pix, 15.5)};
        return caixa;
    }
};

TEST_F(ReceiptFechamentoCaixaTest, TheClosingIsOneTallPageWithItsTimesTotalsAndBreakdowns) {
    const QString caminho = ReceiptFechamentoCaixa(empresa("12345678000199", "isento"), sessao(true), "Caixa 1").generate();
    EXPECT_EQ(QFileInfo(caminho).fileName(), "fechamento_de_caixa2026121414 0509.pdf");
    const PdfInfo info = pdfInfo(caminho);
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    EXPECT_NEAR(info.tamanhos[0].width(), 595.28, 0.5);
    const QString texto = pdfTexto(caminho, true);
    QStringList linhas;
    for (const QString& l : texto.split(u'\n')) {
        const QString limpa = l.simplified();
        if (!limpa.isEmpty()) linhas << limpa;
    }
    const QStringList esperadas{"Padaria Pão Quente Ltda",
                                "NÃO É UM DOCUMENTO FISCAL",
                                "FECHAMENTO DE CAIXA",
                                "Abertura: 14/12/2026 08:00",
                                "Fechamento: 14/12/2026 13:30",
                                "Dispositivo: Caixa 1",
                                "Totais em caixa",
                                "Dinheiro 130,00",
                                "Negociação 100,00",
                                "Suprimento 50,00",
                                "Sangria -\u00A020,00",
                                "Cartão de crédito 200,00",
                                "À vista 200,00",
                                "Parcelado 0,00",
                                "Indefinido 0,00",
                                "Pix 15,50",
                                "TOTAL R$ 345,50",
                                "NÃO É UM DOCUMENTO FISCAL",
                                "Data/Hora: 14/12/2026 14:05:09"};
    qsizetype desde = 0;
    for (const QString& esperada : esperadas) {
        const qsizetype achada = linhas.indexOf(QString(esperada).replace(QChar(0xA0), u' ').simplified(), desde);
        EXPECT_GE(achada, 0) << esperada.toStdString() << "\n" << linhas.join('\n').toStdString();
        if (achada >= 0) desde = achada + 1;
    }
    EXPECT_TRUE(texto.contains("CNPJ: 12345678000199 IE: ISENTO Maringá-PR")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Maringá-PR")) << texto.toStdString();
}

TEST_F(ReceiptFechamentoCaixaTest, AnOpenSessionOfAPersonWithoutDeviceNorCardSales) {
    FechamentoCaixaDto caixa = sessao(false);
    caixa.fechamentoCaixaFormaPagamentos.removeAt(1);
    caixa.operacoes.removeAt(3);
    const QString texto = pdfTexto(ReceiptFechamentoCaixa(empresa("12345678901", "123"), caixa, "   ").generate(), true);
    EXPECT_TRUE(texto.contains("Fechamento: -")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Dispositivo")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("CNPJ")) << "a person prints no registration";
    EXPECT_FALSE(texto.contains("À vista"));
    EXPECT_TRUE(texto.contains("Pão Quente"));

    // Many movements still make one page, only a taller one.
    const PdfInfo curto = pdfInfo(ReceiptFechamentoCaixa(empresa("12345678901"), caixa, "").generate());
    for (int i = 0; i < 60; ++i)
        caixa.fechamentoCaixaFormaPagamentos << total(F::outros, 1);
    const PdfInfo longo = pdfInfo(ReceiptFechamentoCaixa(empresa("12345678901"), caixa, "").generate());
    EXPECT_EQ(longo.paginas, 1);
    EXPECT_GT(longo.tamanhos[0].height(), curto.tamanhos[0].height() + 1000);
}

}  // namespace receipt_fechamento_caixa_test
