#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/services/i_econf_service.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"
#include "app/shared/router/route_result.h"

// The ECONF events of one document for the list screen. The list changes only when it is
// read, when the editor returns a new event (at the top) or an edited one (in its place).
class EconfListaController : public QObject {
    Q_OBJECT
public:
    // Opens an editor route ("adicionar", "atualizar", "visualizar") on a store; it answers
    // the stored event's store or nothing.
    using AbrirEditor = std::function<RouteResult(const QString& rota, std::shared_ptr<EconfStore> econf)>;

    EconfListaController(std::shared_ptr<IEconfService> service, AbrirEditor abrirEditor, QObject* parent = nullptr);

    bool loading() const { return loading_; }
    const QString& chaveAcesso() const { return chaveAcesso_; }
    const QList<std::shared_ptr<EconfStore>>& econfs() const { return econfs_; }

    // Reads the key's events off the interface's thread; `loading` is false again afterwards,
    // also when the read fails, whose error then goes on.
    QCoro::Task<> load(QString chaveAcesso);
    // One more than the highest number listed, cancelled events included; 1 for none.
    qint64 proximoNumeroSequencial() const;
    // A new event of the key, emitted now under the next number, opened on "adicionar".
    QCoro::Task<> adicionar();
    // "atualizar" while the event can be edited, else "visualizar".
    QCoro::Task<> abrir(std::shared_ptr<EconfStore> econf);

signals:
    void changed();

private:
    static std::shared_ptr<EconfStore> storeDaResposta(const RouteAnswer& resposta);

    std::shared_ptr<IEconfService> service_;
    AbrirEditor abrirEditor_;
    bool loading_ = false;
    QString chaveAcesso_;
    QList<std::shared_ptr<EconfStore>> econfs_;
};
