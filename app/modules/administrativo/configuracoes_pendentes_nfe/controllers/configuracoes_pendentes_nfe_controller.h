#pragma once

#include <QCoroTask>

#include <QObject>
#include <memory>

#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"

// The checklist of "Pendências NFC-e": rebuilt by `analyse`, and again after the screen of an
// item closes.
class ConfiguracoesPendentesNFeController : public QObject {
    Q_OBJECT
public:
    struct Item {
        ConfiguracoesPendentesNFeDescription description;
        bool completed = false;
    };

    explicit ConfiguracoesPendentesNFeController(std::shared_ptr<ConfiguracoesPendentesNFeService> service)
        : service_(std::move(service)) {}

    const QList<Item>& configuracoesPendentes() const { return configuracoesPendentes_; }
    bool isLoading() const { return isLoading_; }
    int total() const;
    QString totalDisplay() const;

    // Reads the checklist off the user-interface thread; a failure is rethrown after the
    // indicator went off.
    QCoro::Task<> analyse();
    // Opens the item's screen and, once it closes, reads the checklist again.
    QCoro::Task<> abrir(ConfiguracoesPendentesNFeDescription item);

signals:
    void changed();

private:
    std::shared_ptr<ConfiguracoesPendentesNFeService> service_;
    QList<Item> configuracoesPendentes_;
    bool isLoading_ = false;
};
