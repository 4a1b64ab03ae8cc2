#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/configuracoes/dtos/configuracoes_resumo_dto.h"
#include "app/shared/components/menus/menu_item.h"
#include "app/shared/router/route_result.h"

class AppController;
class AutoUpdatePlugin;
class IConfiguracoesService;
class QWidget;

// The state behind the settings page: the menu of every configuration screen, what its
// conditions and badges read (legal entity, NF-e configured, a newer version, the enabled
// features) and the search that narrows it. Lives as long as the settings module.
class ConfiguracoesController : public QObject {
    Q_OBJECT
public:
    // The "Fenmar" entry opens the tax-data settings screen where this installation can be
    // linked to the service (it carries the service's address and signing secret), else the
    // service's quote dialog; without these, always the screen.
    struct Fenmar {
        std::function<bool()> vinculavel;
        std::function<void(QWidget*)> solicitarOrcamento;
    };

    // Starts the update check (on a worker), the NF-e test and the summary load without
    // waiting for them; each changes the menu when it ends.
    ConfiguracoesController(std::shared_ptr<IConfiguracoesService> service, AppController& app,
                            AutoUpdatePlugin& autoUpdate, Fenmar fenmar = {});

    AppController& app() const { return app_; }
    // Taken once, at creation; true while no company data is loaded.
    bool isPessoaJuridica() const { return isPessoaJuridica_; }
    const std::optional<ConfiguracoesResumoDto>& configuracoesResumoDto() const { return configuracoesResumoDto_; }
    bool updateAvailable() const { return updateAvailable_; }
    bool nfceConfigurada() const { return nfceConfigurada_; }

    const std::optional<QString>& search() const { return search_; }
    void setSearch(const std::optional<QString>& text);
    // The search split at every single space (empty words included); empty without a search.
    QStringList matches() const;

    // The ten groups of the menu, every entry present and the ones whose condition fails
    // invisible.
    QList<MenuGrupo> menuGrupos() const;
    // What the page draws: the menu, or the visible groups narrowed to the entries that
    // match every word of the search.
    QList<MenuGrupo> menuGruposDisplay() const;

    // Opens the release notes over the settings page.
    void historicoVersoes();

signals:
    // Something the menu or its search reads has changed.
    void menuChanged();

private:
    enum class Apos { nada, resumo, nfeResumo };
    struct Entrada;

    MenuItem item(const Entrada& entrada) const;
    // The entry's action: push `rota`, wait until that screen closes, then the follow-ups.
    std::function<void(QWidget*)> abrir(const QString& rota, Apos apos) const;
    static QCoro::Task<> depois(QPointer<ConfiguracoesController> self, RouteResult fechada, Apos apos);

    ConfiguracoesResumoDto carregarConfiguracoesResumo();
    void checkNfceConfigurada();
    void checkUpdate();
    // Asks to update and runs the download under its dialog; a failure is shown on `context`.
    QCoro::Task<> onUpdate(QWidget* context);

    // What the entries' actions hold: they may outlive the controller while a screen is open.
    QPointer<ConfiguracoesController> self_{this};
    std::shared_ptr<IConfiguracoesService> service_;
    AppController& app_;
    AutoUpdatePlugin& autoUpdate_;
    Fenmar fenmar_;
    bool isPessoaJuridica_ = true;
    std::optional<ConfiguracoesResumoDto> configuracoesResumoDto_;
    std::optional<QString> search_;
    bool updateAvailable_ = false;
    bool nfceConfigurada_ = false;
};
