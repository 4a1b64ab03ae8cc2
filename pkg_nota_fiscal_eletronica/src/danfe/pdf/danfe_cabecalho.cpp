/*
 * Builds the DANFE header as a list of layout elements, choosing between the roll and the A4 by
 * the document's layout. On the roll it yields centred issuer lines, plus a notice when the note
 * was issued offline. On the A4 it stacks the receipt stub over a body made of the identification
 * row and the labelled boxes. Both paths read the same Danfe and assume that its infNFe is set,
 * since they dereference it without a check. Optional groups below infNFe may be absent and then
 * give empty texts or defaults. Dates are resolved against one stored moment, so they agree within
 * a header.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_cabecalho.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_visual.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_code128.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_quadro.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace danfe_cabecalho_impl {

// The freight modality as the DANFE layout names it.
QString modalidadeFrete(const QString& modFrete) {
    // The table is built on the first call and kept for later ones. A code outside it is returned
    // as it came, so "5" prints as "5" and an empty code prints nothing.
    static const QHash<QString, QString> textos{
        {QStringLiteral("0"), QStringLiteral("0 - Remetente (CIF)")},
        {QStringLiteral("1"), QStringLiteral("1 - Destinatário (FOB)")},
        {QStringLiteral("2"), QStringLiteral("2 - Terceiros")},
        {QStringLiteral("3"), QStringLiteral("3 - Próprio Remetente")},
        {QStringLiteral("4"), QStringLiteral("4 - Próprio Destinatário")},
        {QStringLiteral("9"), QStringLiteral("9 - Sem Frete")},
    };
    return textos.value(modFrete, modFrete);
}

// The CNPJ wins when both are filled. With neither, the result is empty, so the box prints its
// label without a value.
QString cnpjOuCpf(const QString& cnpj, const QString& cpf) {
    if (!cnpj.isEmpty()) return Mask::cnpjOrCpf(cnpj);
    if (!cpf.isEmpty()) return Mask::cnpjOrCpf(cpf);
    return {};
}

}  // namespace danfe_cabecalho_impl

// The Danfe is kept by reference and must outlive this object, while the moment is copied. Passing
// in the moment, instead of reading the clock in each method, makes all the date fallbacks use the
// same value.
DanfeCabecalho::DanfeCabecalho(const Danfe& danfe, const QDateTime& agora, int totalPaginas)
    : danfe_(danfe), agora_(agora), totalPaginas_(totalPaginas) {}

// Only Rolo selects the roll header; any other layout gets the A4 one.
PdfElementos DanfeCabecalho::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : modelo55();
}

// Empty parts are dropped before joining, so no doubled commas appear: "Rua A", "10", an empty
// district, "Recife" and "PE" give "Rua A, 10, Recife, PE". A null pointer gives an empty text,
// which lets callers pass an absent optional address. The complement and the CEP are not part of
// the result.
QString DanfeCabecalho::endereco(const EnderecoNFe* e) {
    if (!e) return {};
    QStringList partes;
    for (const QString& parte : {e->xLgr, e->nro, e->xBairro, e->xMun, e->UF})
        if (!parte.isEmpty()) partes.append(parte);
    return partes.join(QStringLiteral(", "));
}

// The comparison is with the exact text "9"; any other emission type counts as not offline here,
// and then modelo65() leaves the notice out.
bool DanfeCabecalho::offline() const { return danfe_.nfe.infNFe->ide.tpEmis == u"9"; }

// The optional address is turned into a pointer because endereco() takes one and treats null as no
// address. In the first line, the space after the CNPJ keeps it apart from the bold name that
// follows as a second run of the same paragraph.
PdfElementos DanfeCabecalho::modelo65() const {
    const Emit& emitente = danfe_.nfe.infNFe->emitente;
    const auto centro = Qt::AlignHCenter;
    PdfElementos out{
        std::make_shared<PdfTexto>(QList<PdfTrecho>{{QStringLiteral("CNPJ: ") + Mask::cnpj(emitente.CNPJ) + u' '},
                                                    {emitente.xNome, true}},
                                   centro),
        PdfTexto::de(endereco(emitente.enderEmit ? &*emitente.enderEmit : nullptr), {.alinhamento = centro}),
        PdfTexto::de(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), {.alinhamento = centro}),
    };
    // The notice is appended after the fixed lines, so it closes the roll header. Its two lines
    // are larger than the rest to stand out.
    if (offline()) {
        out << PdfEspaco::vertical(20)
            << PdfTexto::de(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), {.negrito = true, .tamanho = 25, .alinhamento = centro})
            << PdfTexto::de(QStringLiteral("Pendente de autorização"), {.negrito = true, .tamanho = 20, .alinhamento = centro});
    }
    return out;
}

// Padding only adds zeros on the left: "123" becomes "000000123". A number longer than 9 digits is
// kept whole, because rightJustified does not truncate by default.
QString DanfeCabecalho::numero() const { return danfe_.nfe.infNFe->ide.nNF.rightJustified(9, u'0'); }

QString DanfeCabecalho::serie() const { return danfe_.nfe.infNFe->ide.serie; }

QString DanfeCabecalho::dhEmi() const {
    return DanfeFormat::date(DanfeFormat::dataLocal(danfe_.nfe.infNFe->ide.dhEmi, agora_), false);
}

QString DanfeCabecalho::dhSaiEnt() const {
    return DanfeFormat::date(DanfeFormat::dataLocal(danfe_.nfe.infNFe->ide.dhSaiEnt, agora_), false);
}

// Unlike endereco(), this includes the complement and leaves out district, city and state, because
// quadros() prints those three in boxes of their own. Without a recipient, or without its address,
// the text is empty.
QString DanfeCabecalho::enderecoDestinatario() const {
    const std::optional<Dest>& dest = danfe_.nfe.infNFe->dest;
    if (!dest || !dest->enderDest) return {};
    QStringList partes;
    for (const QString& parte : {dest->enderDest->xLgr, dest->enderDest->nro, dest->enderDest->xCpl})
        if (!parte.isEmpty()) partes.append(parte);
    return partes.join(QStringLiteral(", "));
}

// The identification row and the boxes from quadros() are put in a single column so that one frame
// can hold them all, with its dashed line falling between the stub and the body. The returned
// order is the order on the page: stub, gap, body, gap.
PdfElementos DanfeCabecalho::modelo55() const {
    // The body under the stub, set apart by a dashed line along its top.
    const PdfElementoPtr corpo = std::make_shared<PdfQuadro>(
        std::make_shared<PdfColuna>(PdfElementos{identificacao()} << quadros()),
        PdfQuadro::Opcoes{.padding = QMarginsF(0, 4, 0, 2), .borda = PdfQuadro::Borda::TopoTracejado});
    return {canhoto(), PdfEspaco::vertical(4), corpo, PdfEspaco::vertical(2)};
}

// Builds the receipt stub: on the left, the declaration of receipt over two blank fields to be
// filled in by hand; on the right, the number and series. The two sides are weighted 5 to 1.
PdfElementoPtr DanfeCabecalho::canhoto() const {
    using namespace DanfeVisual;
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    // Both total and ICMSTot may be absent, so each is checked before the value is read. The empty
    // text used then counts as 0 once it passes through DanfeFormat::numero.
    const QString vProd = infNFe.total && infNFe.total->ICMSTot ? infNFe.total->ICMSTot->vProd : QString();
    // The currency sign is written as part of the sentence, which is why the amount is formatted
    // without its symbol.
    const QString recebemos = QStringLiteral("RECEBEMOS DE ") + infNFe.emitente.xNome +
                              QStringLiteral(" OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO\nEMISSÃO: ") +
                              dhEmi() + QStringLiteral(" DESTINATÁRIO: ") + (infNFe.dest ? infNFe.dest->xNome : QString()) +
                              QStringLiteral(" TOTAL: R$ ") + DoubleExtension::moneyWithoutSymbol(DanfeFormat::numero(vProd));
    const PdfElementoPtr esquerda = std::make_shared<PdfColuna>(PdfElementos{
        quadro(PdfTexto::de(recebemos, {}), 15),
        linha({{1, campo(QStringLiteral("DATA DE RECEBIMENTO"), {})},
               {3, campo(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), {})}}),
    });
    const PdfElementoPtr direita = quadroComTituloEconteudo(
        QStringLiteral("NF-e"), QStringLiteral("\nNº ") + numero() + QStringLiteral("\nSÉRIE: ") + serie(), 34,
        {.negrito = true});
    return linha({{5, esquerda}, {1, direita}});
}

// Builds the top row of the A4 body from three blocks: issuer, title with number and page, and
// access key. Their heights are set separately, to 60, 62 and 64, so content added to one block
// has to be weighed against the other two.
PdfElementoPtr DanfeCabecalho::identificacao() const {
    using namespace DanfeVisual;
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    // Null stands for an absent issuer address. The labels for CEP and phone are then still
    // printed, with nothing after them.
    const EnderecoNFe* enderEmit = infNFe.emitente.enderEmit ? &*infNFe.emitente.enderEmit : nullptr;
    const auto centro = Qt::AlignHCenter;

    // The inner frame has no border and is there to fix the height at 60 whatever the length of
    // the name and address.
    const PdfElementoPtr emitente = quadro(std::make_shared<PdfQuadro>(
        std::make_shared<PdfColuna>(
            PdfElementos{
                PdfTexto::de(infNFe.emitente.xNome, {.negrito = true, .tamanho = 10, .alinhamento = Qt::AlignHCenter | Qt::AlignVCenter}),
                PdfTexto::de(endereco(enderEmit) + QStringLiteral(" - CEP: ") + (enderEmit ? enderEmit->CEP : QString()) +
                                 QStringLiteral(" - Fone: ") + (enderEmit ? enderEmit->fone : QString()),
                             {.alinhamento = centro}),
            },
            0),
        PdfQuadro::Opcoes{.altura = 60, .borda = PdfQuadro::Borda::Nenhuma}));

    // The zero-width spacers at both ends have flex 1, so they share the leftover width equally
    // and keep the legend and the boxed tpNF value together in the middle. Removing one of them
    // would push the pair to one side.
    const PdfElementoPtr tipo = std::make_shared<PdfLinha>(QList<PdfLinha::Filho>{
        {.elemento = PdfEspaco::horizontal(0), .flex = 1},
        {.elemento = PdfTexto::de(QStringLiteral("0 - ENTRADA\n1 - SAÍDA"), {})},
        {.elemento = PdfEspaco::horizontal(2)},
        {.elemento = std::make_shared<PdfQuadro>(PdfTexto::de(infNFe.ide.tpNF, {.negrito = true}),
                                                 PdfQuadro::Opcoes{.padding = QMarginsF(4, 2, 4, 2), .centralizarVertical = true})},
        {.elemento = PdfEspaco::horizontal(0), .flex = 1},
    });
    // The page number is a fixed 1 because this header belongs to the first page; only the total
    // varies. With the constructor's default the line reads "PÁGINA 1 de 1".
    const PdfElementoPtr danfe = std::make_shared<PdfQuadro>(
        std::make_shared<PdfColuna>(PdfElementos{
            PdfTexto::de(QStringLiteral("DANFE"), {.negrito = true, .alinhamento = centro}),
            PdfTexto::de(QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"), {.alinhamento = centro}),
            PdfEspaco::vertical(1),
            tipo,
            PdfTexto::de(QStringLiteral("Nº ") + numero(), {.negrito = true, .alinhamento = centro}),
            PdfTexto::de(QStringLiteral("SÉRIE: ") + serie(), {.negrito = true, .alinhamento = centro}),
            PdfTexto::de(QStringLiteral("PÁGINA 1 de %1").arg(totalPaginas_), {.negrito = true, .alinhamento = centro}),
        }),
        PdfQuadro::Opcoes{.padding = QMarginsF(2, 2, 2, 2), .altura = 62, .borda = PdfQuadro::Borda::Nenhuma,
                          .centralizarVertical = true});

    // The same key is used twice. The bar code receives it unbroken, because Code 128 would encode
    // any separator as data, while the readable copy goes through wordWrap first.
    const QString chave = danfe_.chaveAcesso();
    const PdfElementoPtr acesso = quadro(
        std::make_shared<PdfColuna>(PdfElementos{
            PdfTexto::de(QStringLiteral("CONTROLE DO FISCO"), {.alinhamento = centro}),
            std::make_shared<PdfQuadro>(std::make_shared<PdfCode128>(chave, 15),
                                        PdfQuadro::Opcoes{.padding = QMarginsF(4, 2, 4, 2), .borda = PdfQuadro::Borda::Nenhuma}),
            quadroComTituloEconteudo(QStringLiteral("CHAVE DE ACESSO"), StringExtension::wordWrap(chave), 15,
                                     {.alignmentConteudo = centro, .negrito = true}),
            PdfTexto::de(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e "
                                        "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora"),
                         {.alinhamento = centro}),
        }),
        64);

    return linha({{5, emitente}, {3, danfe}, {5, acesso}});
}

// Builds the labelled rows below the identification, in page order. Weights count only within
// their own row, so 6 and 4 in one row and 1, 1 and 1 in the next both fill the width; changing
// one weight shifts just its neighbours in that row.
PdfElementos DanfeCabecalho::quadros() const {
    using namespace DanfeVisual;
    using danfe_cabecalho_impl::cnpjOuCpf;
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    const Emit& emitente = infNFe.emitente;
    // Default objects stand in for absent groups from here on, so the rows below can read fields
    // without checks and the form keeps all its boxes even when the note has no recipient, totals
    // or carrier.
    const Dest dest = infNFe.dest.value_or(Dest());
    const EnderDest enderDest = dest.enderDest.value_or(EnderDest());
    const ICMSTot tot = infNFe.total && infNFe.total->ICMSTot ? *infNFe.total->ICMSTot : ICMSTot();
    const Transporta transporta = infNFe.transp && infNFe.transp->transporta ? *infNFe.transp->transporta : Transporta();
    // Amounts arrive as decimal texts and are read as numbers before being formatted as money; an
    // empty text goes through as 0.
    const auto valor = [](const QString& texto) { return DanfeFormat::money(DanfeFormat::numero(texto)); };
    const auto centro = Qt::AlignHCenter;

    QString protocolo = danfe_.infProt ? danfe_.infProt->nProt : QString();
    const QDateTime recebimento = DanfeFormat::dataLocal(danfe_.infProt ? danfe_.infProt->dhRecbto : QString(), agora_);
    protocolo += u' ' + recebimento.toString(QStringLiteral("dd/MM/yy HH:mm:ss"));
    // Taken from the same field and with the same fallback as dhSaiEnt(), so the date box and the
    // hour box describe one moment.
    const QTime horaSaida = DanfeFormat::dataLocal(infNFe.ide.dhSaiEnt, agora_).time();

    // A row that depends on missing data is still emitted with empty values, so the number of rows
    // does not vary with the document. The freight text needs its own check on transp because
    // modFrete is read from there and not from the carrier.
    return {
        linha({{6, campo(QStringLiteral("NATUREZA DA OPERAÇÃO"), infNFe.ide.natOp)},
               {4, campo(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolo, {.alignmentConteudo = centro})}}),
        linha({{1, campo(QStringLiteral("INSCRIÇÃO ESTADUAL"), emitente.IE)},
               {1, campo(QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBS. TRIB"), emitente.IEST)},
               {1, campo(QStringLiteral("CNPJ/CPF"), cnpjOuCpf(emitente.CNPJ, emitente.CPF))}}),
        tituloSeparador(QStringLiteral("DESTINATÁRIO/REMETENTE")),
        linha({{6, campo(QStringLiteral("NOME/RAZÃO SOCIAL"), dest.xNome)},
               {2, campo(QStringLiteral("CNPJ/CPF"), cnpjOuCpf(dest.CNPJ, dest.CPF))},
               {2, campo(QStringLiteral("DATA DA EMISSÃO"), dhEmi())}}),
        linha({{4, campo(QStringLiteral("ENDEREÇO"), enderecoDestinatario())},
               {2, campo(QStringLiteral("BAIRRO/DISTRITO"), enderDest.xBairro)},
               {2, campo(QStringLiteral("CEP"), enderDest.CEP)},
               {2, campo(QStringLiteral("DATA DE ENTRADA/SAÍDA"), dhSaiEnt())}}),
        linha({{4, campo(QStringLiteral("MUNICÍPIO"), enderDest.xMun)},
               {2, campo(QStringLiteral("FONE/FAX"), enderDest.fone)},
               {1, campo(QStringLiteral("UF"), enderDest.UF)},
               {2, campo(QStringLiteral("INSCRIÇÃO ESTADUAL"), dest.IE)},
               {2, campo(QStringLiteral("HORA DE ENTRADA/SAÍDA"), horaSaida.toString(QStringLiteral("HH:mm:ss")))}}),
        tituloSeparador(QStringLiteral("CÁLCULO DO IMPOSTO")),
        linha({{1, campo(QStringLiteral("BASE CÁLCULO DO ICMS"), valor(tot.vBC))},
               {1, campo(QStringLiteral("VALOR DO ICMS"), valor(tot.vICMS))},
               {1, campo(QStringLiteral("BASE CÁLCULO DO ICMS ST"), valor(tot.vBCST))},
               {1, campo(QStringLiteral("VALOR DO ICMS ST"), valor(tot.vST))},
               {1, campo(QStringLiteral("VALOR FCP ST"), valor(tot.vFCPST))},
               {1, campo(QStringLiteral("VALOR TOTAL DOS PRODUTOS"), valor(tot.vProd))}}),
        linha({{1, campo(QStringLiteral("VALOR DO FRETE"), valor(tot.vFrete))},
               {1, campo(QStringLiteral("VALOR DO SEGURO"), valor(tot.vSeg))},
               {1, campo(QStringLiteral("DESCONTO"), valor(tot.vDesc))},
               {1, campo(QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"), valor(tot.vOutro))},
               {1, campo(QStringLiteral("VALOR DO IPI"), valor(tot.vIPI))},
               {1, campo(QStringLiteral("VALOR TOTAL DA NOTA"), valor(tot.vNF))}}),
        tituloSeparador(QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS")),
        linha({{6, campo(QStringLiteral("RAZÃO SOCIAL"), transporta.xNome)},
               {2, campo(QStringLiteral("FRETE POR CONTA"),
                         infNFe.transp ? danfe_cabecalho_impl::modalidadeFrete(infNFe.transp->modFrete) : QString())},
               {2, campo(QStringLiteral("CÓDIGO ANTT"), {})},
               {2, campo(QStringLiteral("PLACA DO VEÍCULO"), {})},
               {1, campo(QStringLiteral("UF"), {})},
               {3, campo(QStringLiteral("CNPJ/CPF"), cnpjOuCpf(transporta.CNPJ, transporta.CPF))}}),
        linha({{6, campo(QStringLiteral("ENDEREÇO"), transporta.xEnder)},
               {6, campo(QStringLiteral("MUNICÍPIO"), transporta.xMun)},
               {1, campo(QStringLiteral("UF"), transporta.UF)},
               {3, campo(QStringLiteral("INSCRIÇÃO ESTADUAL"), transporta.IE)}}),
        linha({{1, campo(QStringLiteral("QUANTIDADE"), {})},
               {1, campo(QStringLiteral("ESPÉCIE"), {})},
               {1, campo(QStringLiteral("MARCA"), {})},
               {1, campo(QStringLiteral("NUMERAÇÃO"), {})},
               {1, campo(QStringLiteral("PESO BRUTO"), {})},
               {1, campo(QStringLiteral("PESO LÍQUIDO"), {})}}),
    };
}
