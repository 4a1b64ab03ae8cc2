#pragma once

#include <QList>
#include <QString>

#include "app/modules/release_notes/dtos/release_note.h"

// Reads the history of versions from the maker's release-history service.
class ReleaseNotesController {
public:
    // Environment setting with the service's base address.
    static constexpr const char* kBaseUrlSetting = "OSKEL_RELEASE_HISTORY_URL";

    // The base address: the one set for this process, else the environment setting.
    static QString baseUrl();
    static void setBaseUrl(const QString& url);

    // Every version's notes in the order the service gives them; an empty list for any
    // failure (no connection, an error status, an answer of the wrong form). Blocks on the
    // network: call it off the user-interface thread.
    QList<ReleaseNote> fetch() const;
};
