/*
 * Keeps the settings in private fields that are written through the inherited set, while the base
 * fields are public and written directly. A record enters through fromDto, which reuses the
 * setters inside one action, and leaves through toDto, which builds a new record from the current
 * values.
 */
#pragma once

#include <QString>

#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The driver-app settings as the screens hold and edit them.
class RovixStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;

    const QString& idDispositivoPolling() const { return idDispositivoPolling_; }
    const QString& apiKeyGoogleMaps() const { return apiKeyGoogleMaps_; }
    bool rovixHabilitado() const { return rovixHabilitado_; }
    bool enviarLinkHabilitado() const { return enviarLinkHabilitado_; }

    void setIdDispositivoPolling(const QString& id) { set(idDispositivoPolling_, id); }
    void setApiKeyGoogleMaps(const QString& chave) { set(apiKeyGoogleMaps_, chave); }
    void setRovixHabilitado(bool habilitado) { set(rovixHabilitado_, habilitado); }
    void setEnviarLinkHabilitado(bool habilitado) { set(enviarLinkHabilitado_, habilitado); }

    // Takes the record's values, with fresh base fields filled from its own; notifies once.
    void fromDto(const RovixDto& record) {
        // Two switches going from true to false are two set calls; the action joins them into one
        // notification, sent for the record as a whole.
        action([&] {
            // Starting from a default base keeps values of the previously loaded record from
            // lingering in the new one.
            base = BaseStoreFields();
            base.fromBaseDtoFields(record.base);
            setIdDispositivoPolling(record.idDispositivoPolling);
            setApiKeyGoogleMaps(record.apiKeyGoogleMaps);
            setRovixHabilitado(record.rovixHabilitado);
            setEnviarLinkHabilitado(record.enviarLinkHabilitado);
        });
    }

    // The result is a separate record, so later edits in the store do not reach it; call again
    // after an edit.
    RovixDto toDto() const {
        RovixDto record;
        record.base = base.toBaseDtoFields();
        record.idDispositivoPolling = idDispositivoPolling_;
        record.apiKeyGoogleMaps = apiKeyGoogleMaps_;
        record.rovixHabilitado = rovixHabilitado_;
        record.enviarLinkHabilitado = enviarLinkHabilitado_;
        return record;
    }

private:
    QString idDispositivoPolling_ = QStringLiteral("00000000-0000-0000-0000-000000000000");
    QString apiKeyGoogleMaps_;
    bool rovixHabilitado_ = false;
    bool enviarLinkHabilitado_ = false;
};
