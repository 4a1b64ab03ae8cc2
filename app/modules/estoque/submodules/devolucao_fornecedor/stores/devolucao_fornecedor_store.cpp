/*
 * Holds the header of a supplier return together with its shared line stores, and turns the whole
 * back into a record. Removed lines stay in the list: the total and the filtered list skip them,
 * while toDto() passes them on. The return NF-e and the reimbursement NF-e are two independent
 * groups of fields, each filled and cleared as a unit. Their display texts depend only on number
 * and series.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_store.h"

// The result shares the same line stores, so an edit made through it reaches the return itself.
QList<std::shared_ptr<DevolucaoFornecedorItemStore>> DevolucaoFornecedorStore::itensNaoDeletados() const {
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> vivos;
    for (const auto& item : itens_)
        if (!item->isDeleted()) vivos << item;
    return vivos;
}

// Sums quantity times price over the lines not removed. Freight, insurance, discount and taxes are
// left out, and an empty list gives 0.
double DevolucaoFornecedorStore::valorTotal() const {
    double total = 0;
    for (const auto& item : itens_)
        if (!item->isDeleted()) total += item->valorTotal();
    return total;
}

QString DevolucaoFornecedorStore::notaFiscalDisplay() const {
    // One missing part is enough for an empty text, so a half-filled reference is never shown.
    if (!numeroNFe_ || !serieNFe_) return QStringLiteral("");
    return QStringLiteral("NF-e Núm/Série %1/%2").arg(*numeroNFe_).arg(*serieNFe_);
}

QString DevolucaoFornecedorStore::notaFiscalRessarcimentoDisplay() const {
    if (!numeroNFeRessarcimento_ || !serieNFeRessarcimento_) return QStringLiteral("");
    return QStringLiteral("NF-e Núm/Série Ressarcimento %1/%2").arg(*numeroNFeRessarcimento_).arg(*serieNFeRessarcimento_);
}

void DevolucaoFornecedorStore::setFornecedor(std::shared_ptr<FornecedorStore> fornecedor) { set(fornecedor_, std::move(fornecedor)); }
QString DevolucaoFornecedorStore::setInfoComplementar(const QString& texto) { return set(infCpl_, texto); }
void DevolucaoFornecedorStore::setGerarInfCplAuto(bool gerar) { set(gerarInfCplAuto_, gerar); }

// Assigns and notifies on each call, even when the operator is the same as before.
void DevolucaoFornecedorStore::setOperador(std::optional<OperadorSimple> operador) {
    operador_ = std::move(operador);
    notify();
}

void DevolucaoFornecedorStore::setItens(QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens) {
    set(itens_, std::move(itens));
}

// Series and number always end up present, whatever the note holds, so the display text is filled
// after this call. A note without base fields leaves the id empty.
void DevolucaoFornecedorStore::setDadosNFe(const NotaFiscalDto& nota) {
    action([&] {
        set(idNotaFiscal_, nota.base ? nota.base->id : QString());
        set(dataEmissaoNFe_, nota.dataHoraEmissao);
        set(serieNFe_, std::optional<int>(int(nota.serie)));
        set(numeroNFe_, std::optional<int>(int(nota.numero)));
    });
}

// Empty optionals, not zeros, are what make notaFiscalDisplay() return an empty text again. The
// reimbursement fields are not touched.
void DevolucaoFornecedorStore::limparDadosNFe() {
    action([&] {
        set(idNotaFiscal_, QString());
        set(dataEmissaoNFe_, QDateTime());
        set(serieNFe_, std::optional<int>());
        set(numeroNFe_, std::optional<int>());
    });
}

void DevolucaoFornecedorStore::setDadosNFeRessarcimento(const NotaFiscalDto& nota) {
    action([&] {
        set(idNotaFiscalRessarcimento_, nota.base ? nota.base->id : QString());
        set(dataEmissaoNFeRessarcimento_, nota.dataHoraEmissao);
        set(serieNFeRessarcimento_, std::optional<int>(int(nota.serie)));
        set(numeroNFeRessarcimento_, std::optional<int>(int(nota.numero)));
    });
}

void DevolucaoFornecedorStore::limparDadosNFeRessarcimento() {
    action([&] {
        set(idNotaFiscalRessarcimento_, QString());
        set(dataEmissaoNFeRessarcimento_, QDateTime());
        set(serieNFeRessarcimento_, std::optional<int>());
        set(numeroNFeRessarcimento_, std::optional<int>());
    });
}

DevolucaoFornecedorDto DevolucaoFornecedorStore::toDto() const {
    DevolucaoFornecedorDto d;
    d.base = base.toBaseDtoFields();
    d.idNotaFiscal = idNotaFiscal_;
    d.idNotaFiscalRessarcimento = idNotaFiscalRessarcimento_;
    // The supplier may not be chosen yet; the record then keeps its default for that field.
    if (fornecedor_) d.fornecedor = fornecedor_->toDto();
    d.infCpl = infCpl_;
    d.gerarInfCplAuto = gerarInfCplAuto_;
    d.dataHoraEmissao = dataEmissaoNFe_;
    d.serieNfe = serieNFe_;
    d.numeroNfe = numeroNFe_;
    d.dataHoraEmissaoRessarcimento = dataEmissaoNFeRessarcimento_;
    d.serieNfeRessarcimento = serieNFeRessarcimento_;
    d.numeroNfeRessarcimento = numeroNFeRessarcimento_;
    d.operador = operador_;
    // List order is kept, and each line computes its returned share at this moment.
    for (const auto& item : itens_) d.itens << item->toDto();
    return d;
}
