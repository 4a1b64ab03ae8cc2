#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/controllers/operador_busca_controller.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The form "Usuário": a new operator (a cashier with empty texts; an administrator when he is
// the shop's first, in the onboarding or with no operator yet) or a copy of the one
// being edited, saved or deleted by an administrator (or by anybody while nobody is logged
// in). Saving one's own record, or the first operator while nobody is logged in, logs that
// operator in again with the new values; an administrator editing another stays himself.
// A password reaches it only in its stored form; an unchanged one is kept as stored.
class OperadorCadastroController : public IFormController {
    Q_OBJECT
public:
    OperadorCadastroController(std::shared_ptr<IOperadorService> service, std::shared_ptr<OperadorBuscaController> lista,
                               std::shared_ptr<IAppConfigService> appConfigService, AppController& app);

    // The page's arguments: the record to edit (none for a new one), whether only the
    // administrator role may be chosen, and the onboarding variant.
    void abrir(const std::optional<OperadorDto>& operador, bool podeSalvarSomenteAdministrador, bool primeirosPassos);

    const OperadorDto& operador() const { return operador_; }
    EnumFuncaoOperador funcao() const { return operador_.funcao; }
    bool podeSalvarSomenteAdministrador() const { return podeSalvarSomenteAdministrador_; }
    bool primeirosPassos() const { return primeirosPassos_; }
    // An operator is logged in and this is his record.
    bool editandoUsuarioLogado() const;
    // Whether a role tile can be chosen.
    bool funcaoHabilitada(EnumFuncaoOperador funcao) const;
    bool habilitarControleUsuariosPrimeirosPassos() const { return habilitarControle_; }
    // The record is the login the application remembers (known once loaded): deleting it
    // logs its operator out.
    bool excluindoUsuarioLembrado() const {
        return appConfig_ && operador_.base && appConfig_->idOperador == operador_.base->id;
    }
    void setHabilitarControleUsuariosPrimeirosPassos(bool habilitar);

    void setNome(const QString& nome);
    // Trimmed at both ends.
    void setLogin(const QString& login);
    // A newly typed password; without a call the stored one stays.
    void setSenha(const QString& senhaDigitada);
    void setComissaoPercentual(double comissao);
    // Fails with "Não é permitido alterar a função do usuário que está logado." for another
    // role of the logged-in operator; a supervisor earns no commission.
    void setFuncao(EnumFuncaoOperador funcao);
    // The role tile's choice: ignored where the tile is disabled.
    void escolherFuncao(EnumFuncaoOperador funcao);

    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return canDelete_; }
    void afterSave() override;
    void afterDelete() override;
    // The onboarding goes on to the dashboard.
    void proximaEtapa();

signals:
    void funcaoChanged(EnumFuncaoOperador funcao);
    void habilitarControleChanged(bool habilitar);

private:
    enum class Resultado { nada, salvo, salvoELogado, excluido, excluidoEDeslogado };
    void verificarAdministrador(const QString& acao) const;

    std::shared_ptr<IOperadorService> service_;
    std::shared_ptr<OperadorBuscaController> lista_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    AppController& app_;

    OperadorDto operador_ = OperadorDto::novo();
    std::optional<AppConfigDto> appConfig_;
    bool podeSalvarSomenteAdministrador_ = false;
    bool primeirosPassos_ = false;
    bool habilitarControle_ = false;
    bool canDelete_ = false;
    Resultado resultado_ = Resultado::nada;
    // After a deletion of one's own record: an administrator remains to log in.
    bool restaAdministrador_ = false;
};
