/*
 * Generates receipts of a sale as real PDF files and checks the text read back from them, their
 * file names and their page count. A test takes a fresh sale from venda(), changes what it needs
 * and hands it to a receipt; linhas() turns the PDF into tidy lines and emOrdem() looks for the
 * expected ones in order. Since emOrdem() lets extra lines pass, what must not be printed is
 * checked apart, on the joined text. The quantity text alone is tested without a PDF.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/modules/comprovante_pdf/receipts/receipt_comprovante_nao_fiscal_venda.h"
#include "app/modules/comprovante_pdf/receipts/receipt_conferencia.h"
#include "app/modules/comprovante_pdf/receipts/receipt_devolucao.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"
#include "testing/venda_de_teste.h"

namespace receipt_venda_test {

DadosEmpresaDto empresa() {
    DadosEmpresaDto e;
    e.nome = QStringLiteral("Pizzaria Bella");
    e.razaoSocial = QStringLiteral("Bella Alimentos Ltda");
    e.cpfCnpj = QStringLiteral("12345678000199");
    return e;
}

// Lines with the same description get the same "p-" key, so both colas carry "p-Coca-Cola" while
// their ids differ.
VendaItemDto item(const QString& id, const QString& descricao, double qtd, double unitario) {
    return itemDeVenda(id, QStringLiteral("p-") + descricao, descricao, qtd, unitario);
}

// The receipt filters on valorVenda and prints it; valor just follows it here. A deletion date is
// what turns the payment into a deleted one.
VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valorVenda, bool apagado = false) {
    VendaFormaPagamentoDto f;
    f.base = BaseDtoFields{};
    if (apagado) f.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    f.formaPagamento = forma;
    f.valor = valorVenda;
    f.valorVenda = valorVenda;
    return f;
}

// The printed lines, blanks folded, empty lines dropped.
QStringList linhas(const QString& pdf) {
    QStringList resultado;
    // Non-breaking spaces become plain ones, so expected texts such as "+ Bacon (R$ 6,00)" can be
    // typed with an ordinary space.
    for (const QString& l : pdfTexto(pdf, true).split(u'\n'))
        if (!l.simplified().isEmpty()) resultado << QString(l).replace(QChar(0xA0), u' ').simplified();
    return resultado;
}

class ReceiptVendaTest : public WorkingFolderTest {
protected:
    // The footer's Data/Hora line and the conference's file name are both expected to show this
    // time, so changing it means changing those expectations.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};

    // One sale that holds a case for each rule of the item table and the payments. The totals are
    // set by hand and not worked out from the lines, so a test can move one without touching the
    // other.
    static VendaDto venda() {
        VendaDto v;
        v.base = BaseDtoFields{};
        v.base->id = QStringLiteral("0b7e-venda");
        v.codigoVenda = 125;
        v.codigoDispositivo = 1;
        VendaItemDto coca = item("i1", "Coca-Cola", 1, 6);
        // Same product under another id: the two lines must come out as one, 2 at 6,00 for 12,00.
        VendaItemDto cocaDeNovo = item("i2", "Coca-Cola", 1, 6);
        VendaItemDto cancelado = item("i3", "Água", 1, 3);
        cancelado.cancelado = true;
        // The note is there to show that a cancelled line takes its small lines with it.
        cancelado.observacao = QStringLiteral("sem gelo");
        VendaItemDto lanche = item("i4", "X-Burger", 2, 20);
        lanche.descontoReais = 4;
        lanche.observacao = QStringLiteral("sem cebola");
        VendaItemComplementoItemDto bacon;
        bacon.descricao = QStringLiteral("Bacon");
        bacon.preco = 3;
        // Without a price, so it must print with no amount in brackets.
        VendaItemComplementoItemDto molho;
        molho.descricao = QStringLiteral("Molho da casa");
        lanche.vendaItemComplementoItems = {bacon, molho};
        VendaItemComposicaoDto pizza;
        pizza.base.id = QStringLiteral("c1");
        pizza.descricao = QStringLiteral("Pizza Grande");
        pizza.unidade = QStringLiteral("UN");
        pizza.qtd = 1;
        pizza.valorUnitario = 50;
        pizza.valorTotalBruto = 50;
        // Each flavour goes both into the composition and among the sale's own lines, tied by the
        // composition's id. That is the shape in which the composition could wrongly print twice.
        for (const QString& sabor : {QStringLiteral("Calabresa"), QStringLiteral("Mussarela")}) {
            VendaItemDto metade = item(QStringLiteral("s-") + sabor, sabor, 0.5, 50);
            metade.idVendaItemComposicao = pizza.base.id;
            pizza.itens << metade;
            v.itens << metade;
        }
        v.composicoes = {pizza};
        // The flavours are already in the list, so the pizza is expected ahead of these items.
        v.itens << coca << cocaDeNovo << cancelado << lanche;
        // Equal item and sale totals keep the Sub Total line away.
        v.valorTotalLiquidoItens = 108;
        v.valorTotal = 108;
        v.valorTotalLiquido = 108;
        v.valorTroco = 2;
        // Two payments that must print, 100 + 8 = 108, then one for each reason to be left out:
        // nothing applied to the sale, and deleted.
        v.pagamento.todas() = {pagamento(EnumFormaPagamento::dinheiro, 100),
                               pagamento(EnumFormaPagamento::pix, 8),
                               pagamento(EnumFormaPagamento::cartaoDebito, 0),
                               pagamento(EnumFormaPagamento::cartaoCredito, 50, true)};
        return v;
    }

    // Matches whole lines and goes on after the last match, so a text expected twice, such as the
    // non-fiscal notice at head and foot, must be printed twice. A missing line fails but leaves
    // the starting point where it was, so the lines after it are still checked.
    static void emOrdem(const QStringList& impressas, const QStringList& esperadas) {
        qsizetype desde = 0;
        for (const QString& esperada : esperadas) {
            const qsizetype achada = impressas.indexOf(esperada, desde);
            EXPECT_GE(achada, 0) << esperada.toStdString() << "\n" << impressas.join('\n').toStdString();
            if (achada >= 0) desde = achada + 1;
        }
    }
};

TEST(ReceiptVendaBlocos, QuantityTextDropsTrailingZerosAndUsesAComma) {
    // 10.0 is the case that would lose the zero of its whole part if the trimming did not stop at
    // the point.
    const std::pair<double, const char*> casos[] = {{2.0, "2"}, {0.5, "0,5"}, {1.25, "1,25"}, {10.0, "10"}, {1.5, "1,5"}};
    for (const auto& [qtd, texto] : casos) EXPECT_EQ(ReceiptVendaBlocos::quantidade(qtd), texto) << qtd;
}

TEST_F(ReceiptVendaTest, TheSaleReceiptPrintsGroupedItemsCompositionsAddOnsAndOnlyLivePayments) {
    const QString caminho = ReceiptComprovanteNaoFiscalVenda(empresa(), venda()).generate();
    EXPECT_EQ(QFileInfo(caminho).fileName(), "venda_n0b7e-venda.pdf");
    const PdfInfo info = pdfInfo(caminho);
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    // The width of an A4 page in points: 210 / 25.4 * 72 = 595.28.
    EXPECT_NEAR(info.tamanhos[0].width(), 595.28, 0.5);
    const QStringList impressas = linhas(caminho);
    // Device 1 and sale code 125 read as 001.125. The blanks are already folded here, so the
    // indents before "1/2" and "Desconto" are gone.
    emOrdem(impressas, {"NÃO É UM DOCUMENTO FISCAL", "VENDA 001.125", "Descrição Qtd Un Vl Unit Vl Total",
                        "Pizza Grande 1 UN X 50,00 50,00", "1/2 Calabresa", "1/2 Mussarela",
                        "Coca-Cola 2 UN X 6,00 12,00", "X-Burger 2 UN X 20,00 40,00", "Desconto - 4,00", "+ Bacon (R$ 6,00)",
                        "+ Molho da casa", "+ sem cebola", "TOTAL R$ 108,00", "Forma pagamento Valor pago",
                        "Dinheiro 100,00", "Pix 8,00", "Troco R$ 2,00", "NÃO É UM DOCUMENTO FISCAL",
                        "Data/Hora: 14/12/2026 14:05:09", "Obrigado, volte sempre!"});
    const QString texto = impressas.join('\n');
    EXPECT_FALSE(texto.contains("Água")) << "a cancelled item prints nothing";
    EXPECT_FALSE(texto.contains("sem gelo")) << "nor its note";
    EXPECT_FALSE(texto.contains("Cartão de crédito")) << "a deleted payment is never listed";
    EXPECT_FALSE(texto.contains("Cartão de débito")) << "nor one with nothing applied to the sale";
    EXPECT_FALSE(texto.contains("Sub Total")) << "the items' total equals the sale's";
    EXPECT_FALSE(texto.contains("Nro. atendimento"));
    EXPECT_FALSE(texto.contains("Cliente"));
    // One for each of the two flavours; a composition printed again for its second flavour would
    // give four.
    EXPECT_EQ(texto.count("1/2"), 2) << "the composition prints once";
}

// The slashes of the id turn into underscores, so "../../fora/x" ends as ".._.._fora_x", a plain
// name that cannot lead to another folder.
TEST_F(ReceiptVendaTest, ASaleIdThatCameFromOutsideNamesAFileInsideTheTemporaryFolder) {
    VendaDto v = venda();
    v.base->id = QStringLiteral("../../fora/x");
    const QFileInfo escrito(ReceiptComprovanteNaoFiscalVenda(empresa(), v).generate());
    // absolutePath leaves out what follows the last slash, so a folder path ending in one answers
    // the folder itself.
    EXPECT_EQ(escrito.absolutePath(), QFileInfo(getCustomTemporaryDirectory()).absolutePath());
    EXPECT_EQ(escrito.fileName(), "venda_n.._.._fora_x.pdf");
    EXPECT_TRUE(escrito.exists());
}

TEST_F(ReceiptVendaTest, AttendanceCustomerSubTotalAndNoQualifyingPayment) {
    VendaDto v = venda();
    v.numeroAtendimento = 12;
    v.cliente = VendaClienteDto{};
    v.cliente->nomeCliente = QStringLiteral("Ana Souza");
    // Blanks rather than an empty text, to show that the value is trimmed before it is judged.
    v.cliente->cpfCliente = QStringLiteral("   ");
    v.cliente->cnpjCliente = QStringLiteral("12345678000199");
    // 118 against the items' 108 is what brings out the Sub Total line.
    v.valorTotal = 118;
    v.valorTotalLiquido = 118;
    v.descontoReais = 0;
    // The payments stay in the list but none applies an amount, so the heading must go too.
    for (VendaFormaPagamentoDto& f : v.pagamento.todas()) f.valorVenda = 0;
    v.valorTroco = 0;
    v.observacao = QStringLiteral("Entregar na portaria");
    const QString caminho = ReceiptComprovanteNaoFiscalVenda(empresa(), v).generate();
    const QStringList impressas = linhas(caminho);
    emOrdem(impressas, {"VENDA 001.125", "Nro. atendimento 12", "Cliente: Ana Souza", "Descrição Qtd Un Vl Unit Vl Total",
                        "Sub Total R$ 108,00", "TOTAL R$ 118,00", "Entregar na portaria", "Obrigado, volte sempre!"});
    const QString texto = impressas.join('\n');
    EXPECT_FALSE(texto.contains("CPF")) << "a blank CPF and a CNPJ print no CPF line";
    EXPECT_FALSE(texto.contains("Forma pagamento")) << "no payment qualifies, so no heading";
    EXPECT_FALSE(texto.contains("Troco"));
}

// The line multiplies out to 1.5 x 4 = 6,00 while the stored total is 5,50. The two differ on
// purpose, so a total summed from the lines would fail here.
TEST_F(ReceiptVendaTest, TheReturnReceiptSkipsDeletedLinesAndPrintsTheStoredTotal) {
    VendaDto v = venda();
    VendaItemDevolvidoDto meio;
    meio.descricao = QStringLiteral("Queijo");
    meio.unidade = QStringLiteral("KG");
    meio.quantidade = 1.5;
    meio.precoVenda = 4;
    // Copied before the changes, so it differs from the live line only in its name and its
    // deletion date.
    VendaItemDevolvidoDto apagado = meio;
    apagado.descricao = QStringLiteral("Presunto");
    apagado.base.dataHoraDeletado = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    v.itensDevolvidos = {meio, apagado};
    v.valorTotalLiquidoDevolucoes = 5.5;
    const QString caminho = ReceiptDevolucao(empresa(), v).generate();
    EXPECT_EQ(QFileInfo(caminho).fileName(), "devolucao_venda_n0b7e-venda.pdf");
    EXPECT_EQ(pdfInfo(caminho).paginas, 1);
    const QStringList impressas = linhas(caminho);
    emOrdem(impressas, {"DEVOLUÇÃO 001.125", "Descrição Qtd Un Vl Unit Vl Total", "Queijo 1,5 KG X 4,00 6,00",
                        "Total R$ 5,50", "Data/Hora: 14/12/2026 14:05:09"});
    EXPECT_FALSE(impressas.join('\n').contains("Presunto"));
    EXPECT_EQ(impressas.last(), "Data/Hora: 14/12/2026 14:05:09") << "the footer's note is empty";

    // Walks down the fallbacks of the file name: the id above, then the sale code once the base is
    // gone, then nothing once the code is gone as well.
    v.base.reset();
    EXPECT_EQ(QFileInfo(ReceiptDevolucao(empresa(), v).generate()).fileName(), "devolucao_venda_n125.pdf");
    v.codigoVenda.reset();
    EXPECT_EQ(QFileInfo(ReceiptDevolucao(empresa(), v).generate()).fileName(), "devolucao_venda_n.pdf");
}

TEST_F(ReceiptVendaTest, TheConferencePrintsTheDeliveryCollectionAndNote) {
    VendaDto v = venda();
    v.tipoVenda = EnumTipoVenda::delivery;
    v.cliente = VendaClienteDto{};
    v.cliente->nomeCliente = QStringLiteral("Ana Souza");
    EnderecoDto endereco;
    endereco.logradouro = QStringLiteral("Rua das Flores");
    v.cliente->endereco = endereco;
    v.delivery = VendaDelivery{};
    v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    v.delivery->codigoCupom = QStringLiteral("BEMVINDO");
    v.delivery->idCatalogoOnline = QStringLiteral("cat-1");
    v.delivery->codigoCatalogoOnline = QStringLiteral("A77");
    v.delivery->pagamento = VendaDeliveryPagamento{};
    v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
    v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::dinheiro;
    // More than the total of 108, so there is change to bring along and the line is printed.
    v.delivery->pagamento->troco = 150;
    // The order is to be paid at the door, so no payment has been recorded yet.
    v.pagamento.todas().clear();
    v.entregador = EntregadorConfigDto{};
    v.entregador->nome = QStringLiteral("Carlos");
    const QString caminho = ReceiptConferencia(empresa(), v, QStringLiteral("Conferir lacre")).generate();
    // The clock's 14/12/2026 14:05:09 as year, month, day and hour run together, a space, then
    // minutes and seconds.
    EXPECT_EQ(QFileInfo(caminho).fileName(), "conferencia2026121414 0509.pdf");
    EXPECT_EQ(pdfInfo(caminho).paginas, 1);
    const QStringList impressas = linhas(caminho);
    emOrdem(impressas, {"CONFERÊNCIA - VENDA 001.125", "Cliente: Ana Souza", "Endereço: Rua das Flores",
                        "Descrição Qtd Un Vl Unit Vl Total", "(Cupom BEMVINDO aplicado)", "TOTAL R$ 108,00",
                        "Catálogo Online | Código A77", "Entregador: Carlos", "Pagamento em Dinheiro",
                        "Troco para R$ 150,00", "Conferir lacre", "NÃO É UM DOCUMENTO FISCAL"});

    // A change-for amount the order outgrew is no money the customer hands over.
    v.delivery->pagamento->troco = 50;
    EXPECT_FALSE(linhas(ReceiptConferencia(empresa(), v, QString()).generate()).join('\n').contains("Troco para"));
    // An order without a method names no cash: no change to carry for it.
    v.delivery->pagamento->troco = 150;
    v.delivery->pagamento->formaPagamentoEntrega.reset();
    EXPECT_FALSE(linhas(ReceiptConferencia(empresa(), v, QString()).generate()).join('\n').contains("Troco para"));

    // A card with a brand prints the brand and no change; a blank note prints nothing after.
    v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::cartao;
    v.delivery->pagamento->bandeiraCartao = QStringLiteral("Visa");
    // The customer keeps the address, so its absence below is due to the pickup alone.
    v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
    const QString texto = linhas(ReceiptConferencia(empresa(), v, QStringLiteral("  ")).generate()).join('\n');
    EXPECT_TRUE(texto.contains("Bandeira Visa")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Troco para"));
    // The brand line takes the place of the one naming the method.
    EXPECT_FALSE(texto.contains("Pagamento em"));
    EXPECT_FALSE(texto.contains("Endereço")) << "the address only for a delivery to it";
}

}  // namespace receipt_venda_test
