#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"
#include "app/shared/stores/observable_store.h"

class AppController;
class QWidget;
class VendaStore;

// The service fees of one open sale, edited as copies of its lines: the sale's own list takes
// the copies back only on `save`, so leaving without saving changes nothing. Clearing a line
// is refused when it has a paid share, asks first for a percentage fee of a sale with paid
// shares, and needs a supervisor for a mandatory fee unless an administrator (or nobody) is
// logged in.
class VendaTaxaServicoController : public ObservableStore {
    Q_OBJECT
public:
    explicit VendaTaxaServicoController(AppController* app, QObject* parent = nullptr);

    // Copies the sale's lines, in order; `possuiParcelasPagas` says some share of the sale is paid.
    void load(std::shared_ptr<VendaStore> venda, bool possuiParcelasPagas);
    // The sale's lines become the copies, in their order, in the same list of the same sale.
    void save();

    // Ticks or clears a copy under the rules above; refusals throw (PagamentoTaxaException)
    // and a declined question or authorisation leaves the copy as it was. The dialogs open
    // over `context`.
    QCoro::Task<> toggle(QWidget* context, std::shared_ptr<VendaTaxaServicoStore> copia, std::optional<bool> selecionada);

    const VendaTaxaServicoStores& taxas() const { return taxas_; }
    bool isLoading() const { return isLoading_; }
    bool formChanged() const { return formChanged_; }
    void setFormChanged() { set(formChanged_, true); }

    // What a line costs the sale: a fixed fee its value, a percentage fee its cut on the sale's
    // live items.
    double valorDaTaxa(const VendaTaxaServicoStore& linha) const;

private:
    std::shared_ptr<VendaTaxaServicoStore> linhaDaVenda(const VendaTaxaServicoStore& copia) const;

    AppController* app_;
    std::shared_ptr<VendaStore> venda_;
    bool possuiParcelasPagas_ = false;
    VendaTaxaServicoStores taxas_;
    bool isLoading_ = false;
    bool formChanged_ = false;
};
