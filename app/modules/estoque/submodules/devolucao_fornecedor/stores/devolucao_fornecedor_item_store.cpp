/*
 * Keeps one return line in a DTO copy and carries each edit through to the tax amounts derived
 * from it. The line's amounts feed the ICMS and FCP-ST bases, and each base feeds its value
 * through the matching rate. The calculation methods only read the record, so a setter has to
 * write its field before it calls them. Setters that touch several fields group the writes in
 * action(), and they nest when one calls another. On the way out, the base fields held apart and a
 * newly computed returned share are put back into the record.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_item_store.h"

#include <algorithm>

DevolucaoFornecedorItemStore::DevolucaoFornecedorItemStore(const DevolucaoFornecedorItemDto& item) : d_(item) {
    if (item.base) {
        base_.emplace();
        base_->fromBaseDtoFields(item.base);
    }
    // What was just copied is cleared here so that it has one source: the base fields live in
    // base_, and the share is computed on demand. A stored share would go stale at the first
    // change of quantity.
    d_.base.reset();
    d_.idDevolucaoFornecedor = QString();
    d_.pDevol.reset();
}

std::optional<double> DevolucaoFornecedorItemStore::pDevol() const {
    // Written as a negated "greater than", the test turns away zero, negative and NaN quantities
    // alike, so the division below has a positive divisor. With 2 returned of 8 invoiced the
    // result is 25; it is not capped at 100.
    if (!d_.qTribOriginal || !(*d_.qTribOriginal > 0)) return std::nullopt;
    return d_.quantidade / *d_.qTribOriginal * 100;
}

QString DevolucaoFornecedorItemStore::numeroSerieNFe() const {
    if (!d_.numeroNfe || !d_.serieNfe) return QStringLiteral("");
    return QString::number(*d_.numeroNfe) + u'/' + QString::number(*d_.serieNfe);
}

// Number and series win over the access key when both are present; the key is the fallback, and an
// empty text means no link. The display variant below follows the same order, so the two must
// change together.
QString DevolucaoFornecedorItemStore::notaFiscalReferenciada() const {
    if (const QString numeroSerie = numeroSerieNFe(); !numeroSerie.isEmpty()) return numeroSerie;
    if (!d_.chaveAcesso.isEmpty()) return d_.chaveAcesso;
    return QStringLiteral("");
}

QString DevolucaoFornecedorItemStore::notaFiscalReferenciadaItemDisplay() const {
    if (const QString numeroSerie = numeroSerieNFe(); !numeroSerie.isEmpty()) return QStringLiteral("NF-e Núm/Série ") + numeroSerie;
    if (!d_.chaveAcesso.isEmpty()) return QStringLiteral("Chave de acesso");
    return QStringLiteral("Sem vínculo");
}

// Missing amounts count as zero, so a value always comes back despite the optional type. For 2
// units at 10, freight 3, insurance 1, other costs 1 and discount 5, the gross is 20; a reduction
// of 10 percent leaves 18.
std::optional<double> DevolucaoFornecedorItemStore::calcularValorBCIcms() const {
    const double bruto = valorTotal() + d_.vFrete.value_or(0) + d_.vSeg.value_or(0) + d_.vOutros.value_or(0) - d_.vDesc.value_or(0);
    const double base = bruto - (d_.pRedBc.value_or(0) / 100) * bruto;
    // A discount larger than the rest of the sum would make the base negative, and the tax with
    // it; the floor keeps both at zero.
    return std::max(base, 0.0);
}

namespace devolucao_fornecedor_item_store {
namespace {

// A missing base or rate gives no value, which is distinct from a computed zero: base 20 at rate
// 18 gives 3.6, base 0 gives 0, and no rate gives nothing.
std::optional<double> percentual(const std::optional<double>& base, const std::optional<double>& aliquota) {
    if (!base || !aliquota) return std::nullopt;
    return *base * *aliquota / 100;
}

}  // namespace
}  // namespace devolucao_fornecedor_item_store

std::optional<double> DevolucaoFornecedorItemStore::calcularValorIcms() const {
    return devolucao_fornecedor_item_store::percentual(d_.vBc, d_.pIcms);
}

std::optional<double> DevolucaoFornecedorItemStore::calcularValorIcmsSt() const {
    return devolucao_fornecedor_item_store::percentual(d_.vBcSt, d_.pIcmsSt);
}

std::optional<double> DevolucaoFornecedorItemStore::calcularValorFcpSt() const {
    return devolucao_fornecedor_item_store::percentual(d_.vBcFcpSt, d_.pFcpSt);
}

// Applies the returned share to the IPI of the original invoice line: 5 returned of 10 is 50
// percent, so an original IPI of 8 gives 4. Without an invoiced quantity or an original IPI the
// result is empty, not zero.
std::optional<double> DevolucaoFornecedorItemStore::calcularValorIpiDevol() const {
    if (!d_.qTribOriginal || *d_.qTribOriginal == 0 || !d_.vIpiOriginal || *d_.vIpiOriginal == 0) return std::nullopt;
    return (d_.quantidade / *d_.qTribOriginal * 100) * *d_.vIpiOriginal / 100;
}

// Both bases get the same figure, ICMS reduction included, and each setter then refreshes its own
// tax value. A base entered by hand therefore lasts only until the next change of an amount.
void DevolucaoFornecedorItemStore::recalcularBases() {
    setBaseCalculoIcms(calcularValorBCIcms());
    setBaseCalculoFcpSt(calcularValorBCIcms());
}

void DevolucaoFornecedorItemStore::setQuantidade(double quantidade) {
    action([&] {
        set(d_.quantidade, quantidade);
        // Has to follow the write above, because the calculation reads the quantity from the
        // record.
        recalcularBases();
        // Quantity is the only editable input of the returned IPI, so no other setter refreshes
        // it. An amount entered by hand is replaced here.
        setValorIpiDevol(calcularValorIpiDevol());
    });
}

void DevolucaoFornecedorItemStore::setPrecoUnitario(double preco) {
    action([&] {
        set(d_.precoUnitario, preco);
        recalcularBases();
    });
}

void DevolucaoFornecedorItemStore::setDesconto(std::optional<double> valor) {
    action([&] {
        set(d_.vDesc, valor);
        recalcularBases();
    });
}

void DevolucaoFornecedorItemStore::setFrete(std::optional<double> valor) {
    action([&] {
        set(d_.vFrete, valor);
        recalcularBases();
    });
}

void DevolucaoFornecedorItemStore::setSeguro(std::optional<double> valor) {
    action([&] {
        set(d_.vSeg, valor);
        recalcularBases();
    });
}

void DevolucaoFornecedorItemStore::setOutrasDespesas(std::optional<double> valor) {
    action([&] {
        set(d_.vOutros, valor);
        recalcularBases();
    });
}

void DevolucaoFornecedorItemStore::setReducaoBaseCalculoIcms(std::optional<double> valor) {
    action([&] {
        set(d_.pRedBc, valor);
        // Only the ICMS base follows a change of the reduction. The FCP-ST base keeps its figure
        // until an amount of the line next changes and recalcularBases() runs.
        setBaseCalculoIcms(calcularValorBCIcms());
    });
}

// A new rate leaves the base alone and recomputes only the value; clearing the rate clears the
// value too. The ICMS-ST and FCP-ST rate setters work the same way.
void DevolucaoFornecedorItemStore::setAliquotaIcms(std::optional<double> valor) {
    action([&] {
        set(d_.pIcms, valor);
        set(d_.vIcms, calcularValorIcms());
    });
}

void DevolucaoFornecedorItemStore::setAliquotaIcmsSt(std::optional<double> valor) {
    action([&] {
        set(d_.pIcmsSt, valor);
        set(d_.vIcmsSt, calcularValorIcmsSt());
    });
}

void DevolucaoFornecedorItemStore::setAliquotaFcpSt(std::optional<double> valor) {
    action([&] {
        set(d_.pFcpSt, valor);
        set(d_.vFcpSt, calcularValorFcpSt());
    });
}

void DevolucaoFornecedorItemStore::setBaseCalculoIcms(std::optional<double> valor) {
    action([&] {
        set(d_.vBc, valor);
        setValorIcms(calcularValorIcms());
    });
}

// The ICMS-ST chain starts here, since recalcularBases() never reaches it: the given base is
// stored and its value is rebuilt from the current rate.
void DevolucaoFornecedorItemStore::setBaseCalculoIcmsSt(std::optional<double> valor) {
    action([&] {
        set(d_.vBcSt, valor);
        setValorIcmsSt(calcularValorIcmsSt());
    });
}

void DevolucaoFornecedorItemStore::setBaseCalculoFcpSt(std::optional<double> valor) {
    action([&] {
        set(d_.vBcFcpSt, valor);
        setValorFcpSt(calcularValorFcpSt());
    });
}

// The value setters store an amount as given, without touching base or rate. It holds until the
// next recomputation of that same value overwrites it.
std::optional<double> DevolucaoFornecedorItemStore::setValorIcms(std::optional<double> valor) { return set(d_.vIcms, valor); }
std::optional<double> DevolucaoFornecedorItemStore::setValorIcmsSt(std::optional<double> valor) { return set(d_.vIcmsSt, valor); }
std::optional<double> DevolucaoFornecedorItemStore::setValorFcpSt(std::optional<double> valor) { return set(d_.vFcpSt, valor); }
std::optional<double> DevolucaoFornecedorItemStore::setValorIpiDevol(std::optional<double> valor) { return set(d_.vIpiDevol, valor); }
bool DevolucaoFornecedorItemStore::setSelecionado(bool selecionado) { return set(selecionado_, selecionado); }

// The invoiced quantity and the original IPI are kept, so the returned share and the returned IPI
// can still be computed after unlinking.
void DevolucaoFornecedorItemStore::limpaDadosNF() {
    action([&] {
        set(d_.idEntradaItem, QString());
        set(d_.numeroNfe, std::optional<int>());
        set(d_.serieNfe, std::optional<int>());
        set(d_.dataHoraEmissao, QDateTime());
        set(d_.chaveAcesso, QString());
        d_.numeroItemNfe.reset();
    });
}

// Number and series are left as they are, and they take precedence over the key in the link texts;
// the key shows only when one of them is missing.
void DevolucaoFornecedorItemStore::setChaveAcesso(const QString& chaveAcesso, std::optional<int> numeroItemNfe) {
    action([&] {
        set(d_.chaveAcesso, chaveAcesso);
        d_.numeroItemNfe = numeroItemNfe;
    });
}

void DevolucaoFornecedorItemStore::setBase(std::optional<BaseStoreFields> base) { set(base_, std::move(base)); }

void DevolucaoFornecedorItemStore::setSitTribIcms(std::optional<SituacaoTributariaIcmsDto> situacao) {
    set(d_.sitTribIcms, std::move(situacao));
}

void DevolucaoFornecedorItemStore::setCfop(std::optional<ConfiguracaoFiscalCfopDto> cfop) {
    // Two CFOPs count as equal when both are absent or their codes match, so a record that differs
    // only in other fields is ignored. Checking presence first ensures that d_.cfop holds a value
    // when its code is read.
    const bool igual = cfop.has_value() == d_.cfop.has_value() && (!cfop || cfop->codigo == d_.cfop->codigo);
    if (igual) return;
    d_.cfop = std::move(cfop);
    notify();
}

// Works on a copy, so the store does not change. The share comes from the current quantity, and
// the parent id stays empty as the constructor left it.
DevolucaoFornecedorItemDto DevolucaoFornecedorItemStore::toDto() const {
    DevolucaoFornecedorItemDto item = d_;
    if (base_) item.base = base_->toBaseDtoFields();
    item.pDevol = pDevol();
    return item;
}
