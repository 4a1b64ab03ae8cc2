#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/services/i_econf_service.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"

// The event open in the editor (one editor at a time, so one per module): its payment lines
// and its transmission or cancellation. The store changes only on the interface's thread;
// `transmitir` and `cancelar` run the service on the calling worker and put the stored event
// in place of the edited one once SEFAZ accepted it.
class EconfController : public QObject {
    Q_OBJECT
public:
    using VerificacaoOnline = std::function<bool()>;

    EconfController(std::shared_ptr<IEconfService> service, VerificacaoOnline online, QObject* parent = nullptr);

    const std::shared_ptr<EconfStore>& econf() const { return econf_; }
    bool loading() const { return false; }

    void setEconf(std::shared_ptr<EconfStore> econf);
    void adicionarPagamento(std::shared_ptr<EconfPagamentoStore> pagamento);
    void removerPagamento(const EconfPagamentoStore* pagamento);

    // Off the interface's thread (a progress step): "Nenhum ECONF selecionado.", the internet
    // check, then the service.
    void transmitir();
    void cancelar();

signals:
    void econfChanged();

private:
    void enviar(const std::function<EconfDto(IEconfService&, const EconfDto&)>& operacao);

    std::shared_ptr<IEconfService> service_;
    VerificacaoOnline online_;
    std::shared_ptr<EconfStore> econf_;
};
