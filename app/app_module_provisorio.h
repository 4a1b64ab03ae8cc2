#pragma once

#include <QString>

#include "app/shared/router/module.h"

// Stands at the root path of a feature whose screens are not built yet: its routes open a
// page that says so, so every path the shell opens leads somewhere.
class AppModuleProvisorio : public Module {
public:
    // A button on the placeholder of `pagina` that opens `rota`: a screen of the feature that
    // is already built.
    struct Atalho {
        QString pagina;
        QString titulo;
        QString rota;
    };

    // `titulo` names the feature; `paginas` are its paths besides "/".
    explicit AppModuleProvisorio(QString titulo, QStringList paginas = {}, QList<Atalho> atalhos = {});
    std::vector<ModuleRoute> routes() const override;

private:
    QString titulo_;
    QStringList paginas_;
    QList<Atalho> atalhos_;
};
