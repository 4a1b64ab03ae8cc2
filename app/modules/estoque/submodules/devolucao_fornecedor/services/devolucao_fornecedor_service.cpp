/*
 * Saves supplier returns, creates their lines from a purchase invoice and writes the text that
 * goes with them. Before a live return is stored, its quantities are checked against the invoice
 * and against what other returns already hold. An import parses the invoice's NF-e, finds the
 * matching line, maps its tax code to a CSOSN and a CFOP, and copies the values which that code is
 * listed to carry. Stored returns are passed to the centralised base through the sync hooks at
 * post, put and delete.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// The base class is initialised before the members, so it takes its repository while dependencias
// is still whole; only then is the struct moved into d_.
DevolucaoFornecedorService::DevolucaoFornecedorService(Dependencias dependencias)
    : BaseService(dependencias.repository), d_(std::move(dependencias)) {}

QList<DevolucaoFornecedorSimpleDto> DevolucaoFornecedorService::getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const {
    // The range is checked only when both dates are given. Equal dates pass and select a single
    // day.
    if (filtro.dataInicial.isValid() && filtro.dataFinal.isValid() && filtro.dataInicial > filtro.dataFinal)
        throw AppException(QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    return d_.repository->getDevolucoesSimple(filtro);
}

DevolucaoFornecedorDto DevolucaoFornecedorService::saveOrUpdate(const DevolucaoFornecedorDto& devolucao) {
    // A return being deleted frees quantity instead of taking it, so it is stored without the
    // check. One without base fields is new and is checked.
    if (!devolucao.base || !devolucao.base->isDeleted()) recusarQuantidadeJaDevolvida(devolucao);
    return BaseService::saveOrUpdate(devolucao);
}

// Adds up what this return takes from each stock-entry item, asks the repository what is already
// held, and throws on the first item that goes beyond the invoice. It writes nothing, so a refused
// return leaves the stored data as it was.
void DevolucaoFornecedorService::recusarQuantidadeJaDevolvida(const DevolucaoFornecedorDto& devolucao) const {
    // One stock-entry item as seen by this return: the sum of its live lines, the invoice's
    // quantity, and a product name for the message.
    struct Linha {
        double quantidade = 0;
        double daNota = 0;
        QString descricao;
    };
    QHash<QString, Linha> linhas;
    QStringList ids;
    for (const DevolucaoFornecedorItemDto& item : devolucao.itens) {
        // Lines that are deleted, not tied to a stock entry, or without a known invoice quantity
        // have nothing to be compared with and are left out.
        if ((item.base && item.base->isDeleted()) || item.idEntradaItem.isEmpty() || !item.qTribOriginal || *item.qTribOriginal <= 0)
            continue;
        // Must come before the operator[] below, which inserts the key. ids keeps the order of the
        // lines, so the item reported first doesn't depend on the hash's order.
        if (!linhas.contains(item.idEntradaItem)) ids << item.idEntradaItem;
        Linha& linha = linhas[item.idEntradaItem];
        // Two lines from the same entry item count together: 3 and 4 are checked as 7.
        linha.quantidade += item.quantidade;
        linha.daNota = std::max(linha.daNota, *item.qTribOriginal);
        if (linha.descricao.isEmpty()) linha.descricao = item.produto.descricao;
    }
    if (ids.isEmpty()) return;
    // A new return has no id yet, so an empty one is passed.
    const QString id = devolucao.base ? devolucao.base->id : QString();
    const auto devolvidas = repository().quantidadesDevolvidas(id, ids);
    // Quantities are typed with up to a few decimals; a sum of them is compared with room for
    // the doubles' last digit.
    constexpr double kFolga = 1e-6;
    for (const QString& idEntradaItem : std::as_const(ids)) {
        const Linha& linha = linhas.value(idEntradaItem);
        const IDevolucaoFornecedorRepositoryLocal::QuantidadesDevolvidas ja = devolvidas.value(idEntradaItem);
        // Passes when the return takes no more than it already has stored, or when the total fits
        // the invoice. With 10 on the invoice and 7 in other returns, 3 passes and 4 is refused. A
        // return that already holds those 4 can still be saved again, or lowered.
        if (linha.quantidade <= ja.estaDevolucao + kFolga || linha.quantidade + ja.outrasDevolucoes <= linha.daNota + kFolga) continue;
        // A sum of typed quantities is written as they were typed (0,8, not 0,7999999999999999).
        const auto formatar = [](double valor) {
            const double digitado = std::round(valor / kFolga) / (1 / kFolga);
            // The number of decimals is taken from the rounded value; the raw sum could show a
            // long tail of digits.
            return DoubleExtension::numberFormat(digitado, DoubleExtension::getQtdDecimals(digitado));
        };
        // With nothing in other returns, this return alone exceeds the invoice, and the shorter
        // message is enough.
        if (ja.outrasDevolucoes <= kFolga)
            throw AppException(QStringLiteral("A quantidade devolvida não pode ser maior que a da nota fiscal de origem (%1).")
                                   .arg(formatar(linha.daNota)));
        // For an invoice of 10 with 7 already returned, the message says that 3 remain and that
        // other returns hold 7 of 10. If the others already exceed the invoice, the rest is shown
        // as 0 and not as a negative number.
        throw AppException(QStringLiteral("A quantidade devolvida do produto \"%1\" não pode ser maior que a que resta da nota fiscal "
                                          "de origem (%2): outras devoluções já levam %3 de %4.")
                               .arg(linha.descricao, formatar(std::max(0.0, linha.daNota - ja.outrasDevolucoes)),
                                    formatar(ja.outrasDevolucoes), formatar(linha.daNota)));
    }
}

std::optional<DevolucaoFornecedorDto> DevolucaoFornecedorService::getById(const QString& id) const {
    return d_.repository->getById(id, false);
}

std::optional<DevolucaoFornecedorDto> DevolucaoFornecedorService::onPostBaseCentralizada(const DevolucaoFornecedorDto& devolucao) {
    // The return is sent as it is and handed back unchanged; the put and delete hooks do the same.
    d_.sinc->post(devolucao);
    return devolucao;
}

std::optional<DevolucaoFornecedorDto> DevolucaoFornecedorService::onPutBaseCentralizada(const DevolucaoFornecedorDto& devolucao,
                                                                                        DatabaseExecutor*) {
    d_.sinc->put(devolucao);
    return devolucao;
}

// A deleted return travels as an update.
std::optional<DevolucaoFornecedorDto> DevolucaoFornecedorService::onDeleteBaseCentralizada(const DevolucaoFornecedorDto& devolucao) {
    d_.sinc->put(devolucao);
    return devolucao;
}

namespace devolucao_fornecedor_service {
namespace {

// Put in upper case so that states compare equal however they were stored. Empty means unknown,
// and callers test for that.
QString ufDe(const std::optional<EnderecoDto>& endereco) {
    if (!endereco || !endereco->cidade) return QString();
    return endereco->cidade->siglaEstado.toUpper();
}

// The ICMS values of a return line, in the order of the invoice tags they are read from.
using CampoIcms = std::optional<double> DevolucaoFornecedorItemDto::*;
// Pairs an invoice tag with the line member that receives it, so that clearing and reading are
// loops over tables instead of a statement per field.
struct ValorIcms {
    const char* tag;
    CampoIcms campo;
};
using I = DevolucaoFornecedorItemDto;
// The order matters: the import reads the first 3 or all 4 entries, so pRedBC has to stay last.
const std::array<ValorIcms, 4> kProprio{{{"vBC", &I::vBc}, {"pICMS", &I::pIcms}, {"vICMS", &I::vIcms}, {"pRedBC", &I::pRedBc}}};
const std::array<ValorIcms, 6> kSt{{{"vBCST", &I::vBcSt},
                                    {"pICMSST", &I::pIcmsSt},
                                    {"vICMSST", &I::vIcmsSt},
                                    {"vBCFCPST", &I::vBcFcpSt},
                                    {"pFCPST", &I::pFcpSt},
                                    {"vFCPST", &I::vFcpSt}}};

// Which of the invoice's values a code's group carries: its own ICMS (without or with the
// base reduction) and the ST ones. A code not listed is read not at all, origin included.
struct Leitura {
    int proprios;  // 0, 3 (vBC, pICMS, vICMS) or 4 (with pRedBC)
    bool st;
};
// An empty result differs from {0, false}: code 40 is known and carries no values, but its origin
// is still read, while for an unlisted code nothing is.
std::optional<Leitura> leituraDe(const QString& codigo) {
    static const QHash<QString, Leitura> leituras{
        {QStringLiteral("00"), {3, false}},  {QStringLiteral("10"), {3, true}},   {QStringLiteral("20"), {4, false}},
        {QStringLiteral("30"), {0, true}},   {QStringLiteral("40"), {0, false}},  {QStringLiteral("41"), {0, false}},
        {QStringLiteral("51"), {4, false}},  {QStringLiteral("60"), {0, false}},  {QStringLiteral("70"), {4, true}},
        {QStringLiteral("101"), {0, false}}, {QStringLiteral("102"), {0, false}}, {QStringLiteral("201"), {0, true}},
        {QStringLiteral("202"), {0, true}},  {QStringLiteral("203"), {0, true}},  {QStringLiteral("500"), {0, false}},
        {QStringLiteral("900"), {4, true}},
    };
    const auto leitura = leituras.constFind(codigo);
    if (leitura == leituras.cend()) return std::nullopt;
    return *leitura;
}

double numero(const QString& texto) { return texto.isNull() ? 0 : texto.toDouble(); }

}  // namespace
}  // namespace devolucao_fornecedor_service

QString DevolucaoFornecedorService::ufEmpresa() const {
    const std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresa ? d_.dadosEmpresa() : std::nullopt;
    return empresa ? devolucao_fornecedor_service::ufDe(empresa->endereco) : QString();
}

// An unknown state on either side gives false, so the import then falls back to the CFOPs for
// operations within the state.
bool DevolucaoFornecedorService::getOutraUF(const EntradaDto& entrada) const {
    const QString empresa = ufEmpresa();
    const QString fornecedor = entrada.fornecedor ? devolucao_fornecedor_service::ufDe(entrada.fornecedor->endereco) : QString();
    return !empresa.isEmpty() && !fornecedor.isEmpty() && empresa != fornecedor;
}

// Translates the CST or CSOSN of the purchase into the pair the return uses. The first list is
// purchases without ST, the other two those with it. A code in none of the lists gives two empty
// values, which the line then carries.
std::pair<std::optional<ConfiguracaoFiscalCfopDto>, std::optional<SituacaoTributariaIcmsDto>>
DevolucaoFornecedorService::mapearSitTribECfop(const QString& codigo, bool outraUF) {
    static const QStringList k900Devolucao{QStringLiteral("00"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("41"),
                                           QStringLiteral("51"), QStringLiteral("101"), QStringLiteral("102")};
    static const QStringList k500{QStringLiteral("60"), QStringLiteral("500")};
    static const QStringList k900St{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("70"),
                                    QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203")};
    const QString texto = codigo.trimmed();
    const auto par = [outraUF](const char* csosn, int mesmaUf, int outra) {
        return std::pair{std::optional<ConfiguracaoFiscalCfopDto>(ConfiguracaoFiscalCfopDto::getByCodigo(outraUF ? outra : mesmaUf)),
                         std::optional<SituacaoTributariaIcmsDto>(SituacaoTributariaIcmsDto::getByCodigo(QString::fromLatin1(csosn)))};
    };
    // Code 00 gives CSOSN 900 with CFOP 5202, or 6202 when the supplier is in another state. Code
    // 10 gives 900 with 5411 or 6411.
    if (k900Devolucao.contains(texto)) return par("900", 5202, 6202);
    if (k500.contains(texto)) return par("500", 5411, 6411);
    if (k900St.contains(texto)) return par("900", 5411, 6411);
    return {std::nullopt, std::nullopt};
}

std::optional<OrigemMercadoriaDto> DevolucaoFornecedorService::mapearOrigemMercadoria(const QString& orig) {
    if (orig.isNull()) return std::nullopt;
    bool numero = false;
    const int codigo = orig.trimmed().toInt(&numero);
    // A text that isn't a number gives no origin; without this test the failed conversion would
    // pass as code 0.
    if (!numero) return std::nullopt;
    return OrigemMercadoriaDto::getByCodigo(codigo);
}

QList<DevolucaoFornecedorItemDto> DevolucaoFornecedorService::importarNF(const EntradaDto& entrada) const {
    const bool outraUF = getOutraUF(entrada);
    QList<DevolucaoFornecedorItemDto> itens;
    // Passing nullopt makes each line a new one. An exception for one item ends the whole import,
    // so the caller never receives a partial list.
    for (const EntradaItemDto& item : entrada.itens) itens << importarItemNF(std::nullopt, item, outraUF, entrada);
    return itens;
}

// Fills a return line from its invoice line. Given an existing line, it keeps that line's
// identity, product and quantity and refreshes the prices, taxes and references; otherwise it
// starts a new line with the full invoiced quantity.
DevolucaoFornecedorItemDto DevolucaoFornecedorService::importarItemNF(const std::optional<DevolucaoFornecedorItemDto>& existente,
                                                                      const EntradaItemDto& entradaItem, bool outraUF,
                                                                      const EntradaDto& entrada) const {
    using namespace devolucao_fornecedor_service;
    const std::optional<NFe> nfe = entrada.notaFiscalCompra ? entrada.notaFiscalCompra->toNFe() : std::nullopt;
    if (!nfe || !nfe->infNFe || nfe->infNFe->det.isEmpty())
        throw AppException(QStringLiteral("Nenhum produto encontrado nesta Nota Fiscal."));
    const QList<Det>& dets = nfe->infNFe->det;
    // The item number is compared as text, exactly as both sides hold it.
    const auto det = std::find_if(dets.cbegin(), dets.cend(),
                                  [&](const Det& d) { return d.nItem == entradaItem.numeroItemNotaFiscal; });
    if (det == dets.cend())
        throw AppException(QStringLiteral("O item %1 não foi encontrado na nota fiscal.").arg(entradaItem.numeroItemNotaFiscal));
    // Only a new line takes its product from the stock entry; an existing one already has its own.
    if (!existente && !entradaItem.produto.base)
        throw AppException(QStringLiteral("O item %1 da nota fiscal não tem produto.").arg(entradaItem.numeroItemNotaFiscal));

    // Points into nfe, which is local, so it is valid only during this call and must not be kept
    // in the line.
    const IcmsItem* icms = det->imposto && det->imposto->ICMS ? det->imposto->ICMS->item.get() : nullptr;
    const QString codigo = icms ? icms->CsosnCst() : QString();
    const std::optional<Leitura> leitura = icms ? leituraDe(codigo) : std::nullopt;
    const auto [cfop, csosn] = mapearSitTribECfop(codigo, outraUF);
    // leitura has a value only when icms isn't null, so testing it also covers the dereference.
    const std::optional<OrigemMercadoriaDto> origem =
        mapearOrigemMercadoria(leitura ? icms->campo(QStringLiteral("orig")) : QString());

    // An invoice line without product data becomes an empty Prod, and its amounts are then read as
    // 0.
    const Prod prod = det->prod.value_or(Prod());
    const double qTrib = numero(prod.qTrib);
    const IpiTrib* ipiTrib = det->imposto && det->imposto->IPI && det->imposto->IPI->IPITrib ? &*det->imposto->IPI->IPITrib : nullptr;
    const double valorIpi = ipiTrib ? ipiTrib->valorIPI() : 0;

    DevolucaoFornecedorItemDto item;
    if (existente) {
        item = *existente;
    } else {
        item.base = BaseDtoFields();
        item.produto = entradaItem.produto;
        item.quantidade = qTrib;
    }
    double pDevol = 0, vIpiDevol = 0;
    // Guards the division: with an invoice quantity of 0, the percentage and the returned IPI both
    // stay 0. Returning 2 of 8 units gives 25, and an IPI of 10.00 then gives 2.50 returned.
    if (qTrib > 0) {
        pDevol = DoubleExtension::toRound(item.quantidade / qTrib * 100, 2);
        vIpiDevol = DoubleExtension::toRound(valorIpi * pDevol / 100, 2);
    }
    item.unidade = prod.uTrib.isNull() ? QStringLiteral("") : prod.uTrib;
    item.qTribOriginal = qTrib;
    item.precoUnitario = numero(prod.vUnTrib);
    const std::optional<NotaFiscalCompraDto>& nota = entrada.notaFiscalCompra;
    item.numeroNfe = nota ? std::optional<int>(nota->numero) : std::nullopt;
    item.serieNfe = nota ? std::optional<int>(nota->serie) : std::nullopt;
    item.dataHoraEmissao = nota ? nota->dataHoraEmissao : QDateTime();
    item.chaveAcesso = nota ? nota->chaveAcesso : QString();
    item.idEntradaItem = entradaItem.base ? entradaItem.base->id : QString();
    item.vOutros = numero(prod.vOutro);
    item.vFrete = numero(prod.vFrete);
    item.vDesc = numero(prod.vDesc);
    item.vSeg = numero(prod.vSeg);
    // Cleared first because an existing line may hold values from an earlier import that the
    // current code doesn't carry. After this, an empty value means not read, and 0 means read as
    // zero or absent from the group.
    for (const ValorIcms& valor : kProprio) item.*valor.campo = std::nullopt;
    for (const ValorIcms& valor : kSt) item.*valor.campo = std::nullopt;
    if (leitura) {
        // Reads the leading entries of kProprio: code 00 fills base, rate and value and leaves
        // pRedBC empty, while code 20 fills all four.
        for (int i = 0; i < leitura->proprios; ++i) item.*kProprio[i].campo = numero(icms->campo(QString::fromLatin1(kProprio[i].tag)));
        if (leitura->st)
            for (const ValorIcms& valor : kSt) item.*valor.campo = numero(icms->campo(QString::fromLatin1(valor.tag)));
    }
    item.pDevol = pDevol;
    item.vIpiDevol = vIpiDevol;
    // The invoice line's whole IPI, kept beside the share that is returned.
    item.vIpiOriginal = valorIpi;
    item.origemMercadoria = origem;
    item.sitTribIcms = csosn;
    item.cfop = cfop;
    bool inteiro = false;
    const int nItem = det->nItem.toInt(&inteiro);
    // An item number that isn't an integer is left empty instead of becoming 0.
    item.numeroItemNfe = inteiro ? std::optional<int>(nItem) : std::nullopt;
    return item;
}

// Starts with a fixed sentence and adds the ST sums only when some live line has ST. Companies in
// the states of kSemSt get the fixed sentence alone, whatever their lines hold.
QString DevolucaoFornecedorService::montarInfCplImportacaoNFDevolucao(const DevolucaoFornecedorDto& devolucao) const {
    const QString texto = QStringLiteral("Devolução total e/ou parcial referente as notas fiscais referenciadas.");
    const QString empresa = ufEmpresa();
    static const QStringList kSemSt{"CE", "MT", "PE", "RJ", "SE", "GO"};
    if (kSemSt.contains(empresa)) return texto;
    // In the cents each line's NF-e amount is written with, so the text states the document's sums.
    qint64 baseSt = 0, valorSt = 0;
    QStringList notas;
    for (const DevolucaoFornecedorItemDto& item : devolucao.itens) {
        // A missing ST value counts as 0 and is skipped too, which is why vIcmsSt can be
        // dereferenced below.
        if ((item.base && item.base->isDeleted()) || !(item.vIcmsSt.value_or(0) > 0)) continue;
        baseSt += DoubleExtension::toCents(item.vBcSt.value_or(0));
        valorSt += DoubleExtension::toCents(*item.vIcmsSt);
        notas << QStringLiteral("NF %1/%2 emitida em %3")
                     .arg(item.numeroNfe ? QString::number(*item.numeroNfe) : QString(),
                          item.serieNfe ? QString::number(*item.serieNfe) : QString(),
                          DateTimeExtension::formattedOnlyDate(item.dataHoraEmissao));
    }
    if (notas.isEmpty()) return texto;
    QString cpl = texto + QStringLiteral(" ICMS-ST: BC R$ ") + DoubleExtension::moneyWithoutSymbol(double(baseSt) / 100) +
                  QStringLiteral(" Valor R$ ") + DoubleExtension::moneyWithoutSymbol(double(valorSt) / 100) + u'.';
    const QString fornecedor = devolucao.fornecedor ? devolucao_fornecedor_service::ufDe(devolucao.fornecedor->endereco) : QString();
    // The invoices are listed only when company and supplier are both in MG; in the other cases
    // notas merely tells that there is ST to state.
    if (empresa == QLatin1String("MG") && fornecedor == QLatin1String("MG")) cpl += notas.join(QStringLiteral("; "));
    return cpl;
}
