#pragma once

#include <QList>
#include <memory>

#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/stores/observable_store.h"

// The last sale finished at the counter, behind the banner that offers to share or print it
// and says what was left undone. The counter controller owns one for its lifetime.
class UltimaVendaStore : public ObservableStore {
    Q_OBJECT

public:
    // The customer instalments created when the last sale was saved.
    QList<ContaPagarReceberDto> contasPagarReceber;

    const std::shared_ptr<VendaStore>& venda() const { return venda_; }
    bool loader() const { return loader_; }
    bool animation() const { return animation_; }
    bool finalizadaComPendencia() const { return finalizadaComPendencia_; }
    const QString& mensagemFinalizadaComPendencia() const { return mensagemFinalizadaComPendencia_; }
    // A sale is held and has an id.
    bool temVenda() const { return venda_ && !venda_->base().id.isEmpty(); }
    bool isDelivery() const { return venda_ && venda_->isDelivery(); }

    std::shared_ptr<VendaStore> setVenda(std::shared_ptr<VendaStore> venda) { return set(venda_, std::move(venda)); }
    bool setLoader(bool loader) { return set(loader_, loader); }
    bool setAnimation(bool animation) { return set(animation_, animation); }
    // The flag and its message change together: one notice.
    void setFinalizadaComPendencia(bool pendente, const QString& mensagem) {
        action([&] {
            set(finalizadaComPendencia_, pendente);
            set(mensagemFinalizadaComPendencia_, mensagem);
        });
    }

    void reset() {
        setVenda(nullptr);
        contasPagarReceber.clear();
        setAnimation(false);
        setFinalizadaComPendencia(false, QString());
        setLoader(false);
    }

private:
    std::shared_ptr<VendaStore> venda_;
    bool loader_ = false;
    bool animation_ = false;
    bool finalizadaComPendencia_ = false;
    QString mensagemFinalizadaComPendencia_;
};
