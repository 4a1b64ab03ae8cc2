#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

class IPermissoesService;

// The application-wide state, created once and kept for the life of the process: the
// centralised-base state, the logged-in operator and its permissions, the self-service kiosk
// lock and the current route. Used on the user-interface thread.
class AppController : public QObject {
    Q_OBJECT
public:
    static AppController& instance();

    BaseCentralizadaStore& baseCentralizada() { return baseCentralizada_; }

    // Where loadPermissoes reads the permissions record; installed by the bindings.
    void setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService);

    const std::optional<OperadorDto>& operador() const { return operador_; }
    void setOperador(std::optional<OperadorDto> operador);

    // Nobody logged in counts as an administrator.
    bool operadorAdmin() const;

    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    // Reads the permissions record again (none when the table is empty), so a change made on
    // another device counts at the next check. Without a service there is no record.
    void loadPermissoes();

    // Each returns when the operation is allowed by the record last loaded, and otherwise
    // throws the matching operator-permission exception.
    void verificaOperadorPodeCancelar() const;
    void verificaOperadorPodeCancelarItem(bool itemNaoSalvo) const;
    void verificaOperadorPodeCadastrarItemComplemento() const;
    void verificaOperadorPodeTransferirItensNoAtendimento() const;
    void verificaOperadorPodeVisualizarTotais() const;

    // True while the counter runs as a self-service kiosk: the route guard then refuses
    // every other module.
    bool autoatendimentoAtivo() const { return autoatendimentoAtivo_; }
    void setAutoatendimentoAtivo(bool ativo);

    const QString& rotaAtual() const { return rotaAtual_; }
    void setRotaAtual(const QString& rota);

signals:
    void operadorChanged();
    void permissoesChanged();
    void autoatendimentoAtivoChanged(bool ativo);
    void rotaAtualChanged(const QString& rota);

private:
    AppController();
    ~AppController() override;

    // Allowed when there is no record, for an administrator, or when the flag is off.
    bool permitido(bool PermissoesDto::*flag) const;

    BaseCentralizadaStore baseCentralizada_;
    std::shared_ptr<IPermissoesService> permissoesService_;
    std::optional<OperadorDto> operador_;
    std::optional<PermissoesDto> permissoes_;
    bool autoatendimentoAtivo_ = false;
    QString rotaAtual_;
};
