#pragma once

#include <QString>

#include "app/shared/api/dorvak/dorvak_api.h"

// The first upload of a newly linked store's whole catalogue, through the signed client.
class CargaInicialResource {
public:
    explicit CargaInicialResource(DorvakApi& api) : api_(api) {}

    // POST "/CargaInicial" of the file at `arquivo` as the form's "file". The token becomes the
    // client's, so this upload and every later request carry it; a failed upload forgets it
    // again, and the failure reaches the caller.
    void enviar(const QString& arquivo, const QString& token) const {
        api_.setIntegrationToken(token);
        try {
            HttpFormData form;
            form.files.insert(QStringLiteral("file"), arquivo);
            api_.post(QStringLiteral("/CargaInicial"), form);
        } catch (...) {
            api_.setIntegrationToken(std::nullopt);
            throw;
        }
    }

private:
    DorvakApi& api_;
};
