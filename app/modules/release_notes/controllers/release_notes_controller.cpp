/*
 * Fetches the version history over HTTP and turns the JSON answer into ReleaseNote values. The
 * base address is shared by the whole process and guarded by a mutex, because fetch() runs on a
 * worker thread while another thread may set the address.
 */
#include "app/modules/release_notes/controllers/release_notes_controller.h"

#include <QMutex>

#include "pkg_utils/http/http_client.h"

namespace release_notes_controller {
QMutex baseUrlMutex;
QString baseUrlDoProcesso;
}  // namespace release_notes_controller

QString ReleaseNotesController::baseUrl() {
    const QMutexLocker lock(&release_notes_controller::baseUrlMutex);
    // Setting an empty address therefore puts the environment setting back in force.
    if (!release_notes_controller::baseUrlDoProcesso.isEmpty()) return release_notes_controller::baseUrlDoProcesso;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void ReleaseNotesController::setBaseUrl(const QString& url) {
    const QMutexLocker lock(&release_notes_controller::baseUrlMutex);
    release_notes_controller::baseUrlDoProcesso = url;
}

QList<ReleaseNote> ReleaseNotesController::fetch() const {
    QString base = baseUrl();
    if (base.isEmpty()) return {};
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    try {
        HttpRequest request;
        request.url = base + QStringLiteral("/api/Item/historico/1");
        const HttpResponse response = HttpClient::send(request);
        if (response.status != 200 || response.body.isEmpty()) return {};
        QList<ReleaseNote> notes;
        // Asking for array_t makes an answer that is an object throw instead of being walked value
        // by value. It also copies the array out, so the loop does not depend on the parsed
        // temporary.
        for (const auto& note : nlohmann::ordered_json::parse(response.body.toStdString())
                                    .get<nlohmann::ordered_json::array_t>()) {
            // One malformed note throws and discards those already read, so callers get the full
            // history or nothing.
            notes.append(ReleaseNote::fromJson(note));
        }
        return notes;
    } catch (const std::exception&) {
        // The page tells the operator that the history could not be read.
        return {};
    }
}
