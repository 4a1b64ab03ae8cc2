#pragma once

#include <QCoroTask>
#include <memory>

class ConfiguracaoCatalogoStore;
class QWidget;

// Limiting uses per customer needs customers to log in: "HABILITAR" opens the catalogue's
// order options and the dialog closes once they do.
class HabilitarLoginDialog {
public:
    static QCoro::Task<> show(std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo, QWidget* context);
};
