/*
 * Turns a sale into tickable entries, pairs them with the vouchers already stored and asks the
 * service for the lacking ones. load() must come first, since it supplies both the entries and the
 * sale whose device code goes into new barcodes. Generating writes each voucher back into its
 * entry, which is where collecting then finds it.
 */
#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"

#include "pkg_utils/exceptions/app_exception.h"

SelecionarItensCupomTrocaController::SelecionarItensCupomTrocaController(std::shared_ptr<CupomTrocaService> service,
                                                                         QString idDispositivo, QObject* parent)
    : ObservableStore(parent), service_(std::move(service)), idDispositivo_(std::move(idDispositivo)) {}

void SelecionarItensCupomTrocaController::load(const VendaDto& venda) {
    venda_ = venda;
    const QList<CupomTrocaDto> cupons =
        venda.base ? service_->getAllByVenda(venda.base->id) : QList<CupomTrocaDto>();
    QList<std::shared_ptr<ItemCupomTrocaStore>> itens;
    for (const VendaItemDto& item : venda.itens) {
        // Cancelled lines and lines belonging to a composition get no entry.
        if (item.cancelado || !item.idVendaItemComposicao.isEmpty()) continue;
        const QString id = item.base.id;
        QList<CupomTrocaDto> daLinha;
        for (const CupomTrocaDto& cupom : cupons)
            if (cupom.idVendaItem == id) daLinha << cupom;
        // A voucher records its line, not which unit it was for, so they are dealt out in number
        // order. With 3 units and vouchers 1 and 3, units 0 and 1 get them and unit 2 stays
        // pending.
        const auto cupomDe = [&daLinha](int i) {
            return i < daLinha.size() ? std::optional<CupomTrocaDto>(daLinha.at(i)) : std::nullopt;
        };
        // A quantity such as 1.5 kg cannot be split into units, so one entry covers it all.
        if (item.casasDecimaisUnidade >= 1) {
            itens << std::make_shared<ItemCupomTrocaStore>(item, cupomDe(0), item.qtd);
            continue;
        }
        for (int i = 0; i < item.qtd; ++i) itens << std::make_shared<ItemCupomTrocaStore>(item, cupomDe(i), 1.0);
    }
    // Passes each entry's change on as the controller's own, so a listener needs to watch only the
    // controller.
    for (const auto& entrada : itens) connect(entrada.get(), &ObservableStore::changed, this, [this] { notify(); });
    itens_ = std::move(itens);
    notify();
}

bool SelecionarItensCupomTrocaController::todosSelecionados() const {
    if (itens_.isEmpty()) return false;
    for (const auto& item : itens_)
        if (!item->selecionado()) return false;
    return true;
}

void SelecionarItensCupomTrocaController::selecionarTodos() {
    // Decided once before the loop, because the answer changes as entries are ticked.
    const bool marcar = !todosSelecionados();
    for (const auto& item : itens_) item->setSelecionado(marcar);
}

void SelecionarItensCupomTrocaController::gerarCupons() {
    for (const auto& item : itens_) {
        if (!item->selecionado() || item->temCupom()) continue;
        const QString idLinha = item->vendaItem().base.id;
        // Attached as soon as it is stored: if a later entry throws, this one is skipped on the
        // next attempt.
        item->setCupom(service_->gerarCupom(idDispositivo_, venda_.codigoDispositivo, idLinha, item->quantidade()));
    }
}

QList<CupomTrocaDto> SelecionarItensCupomTrocaController::getCuponsItensSelecionados() const {
    QList<CupomTrocaDto> cupons;
    for (const auto& item : itens_)
        if (item->selecionado() && item->cupom()) cupons << *item->cupom();
    if (cupons.isEmpty()) throw AppException(QStringLiteral("Nenhum cupom foi selecionado."));
    return cupons;
}
