/*
 * Answers requests below a root with scripted responses and remembers them. A route decodes the
 * path, records the request, checks the required headers and then takes an answer, so a refused
 * request is recorded but uses up no answer. Copies of the answers object share one state, which
 * lets the handlers inside the server see what a test scripts later.
 */
#include "testing/stand_ins/recording_double.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QUrl>
#include <mutex>
#include <stdexcept>

struct ScriptedAnswers::State {
    mutable std::mutex mutex;
    // Keyed by method, a space and the decoded path, such as "GET /itens".
    QHash<QString, QList<LoopbackResponse>> scripts;
    // The scripts whose last answer is not repeated.
    QSet<QString> once;
    QList<LoopbackRequest> requests;
    bool recordRequests = true;
};

ScriptedAnswers::ScriptedAnswers() : state_(std::make_shared<State>()) {}

void ScriptedAnswers::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    const std::lock_guard lock(state_->mutex);
    // Replaces whatever was left of an earlier script for the same key, and the line below ends
    // its once-only mark.
    state_->scripts.insert(method + QLatin1Char(' ') + path, responses);
    state_->once.remove(method + QLatin1Char(' ') + path);
}

void ScriptedAnswers::scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    const std::lock_guard lock(state_->mutex);
    state_->scripts.insert(method + QLatin1Char(' ') + path, responses);
    state_->once.insert(method + QLatin1Char(' ') + path);
}

std::optional<LoopbackResponse> ScriptedAnswers::next(const QString& method, const QString& path) {
    const std::lock_guard lock(state_->mutex);
    auto script = state_->scripts.find(method + QLatin1Char(' ') + path);
    if (script == state_->scripts.end() || script->isEmpty()) return std::nullopt;
    // With answers A and B, script gives A, B, B and so on, while scriptOnce gives A, B and then
    // none, since the emptied list counts as no script.
    return script->size() > 1 || state_->once.contains(script.key()) ? script->takeFirst() : script->first();
}

void ScriptedAnswers::record(const LoopbackRequest& request, const QString& path) {
    const std::lock_guard lock(state_->mutex);
    if (!state_->recordRequests) return;
    LoopbackRequest kept = request;
    // The decoded path replaces the route's own captures, and requestsTo compares against it.
    kept.captures = {path};
    state_->requests.append(kept);
}

void ScriptedAnswers::setRecordRequests(bool record) {
    const std::lock_guard lock(state_->mutex);
    state_->recordRequests = record;
}

QList<LoopbackRequest> ScriptedAnswers::requestsTo(const QString& path) const {
    const std::lock_guard lock(state_->mutex);
    // An empty list here would read as "nothing was requested", so the call fails instead.
    if (!state_->recordRequests) throw std::logic_error("the double keeps no requests: setRecordRequests(false)");
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& request : state_->requests)
        if (path.isEmpty() || request.captures.value(0) == path) found.append(request);
    return found;
}

// Owned jointly with the route handlers, so a header required after construction applies to the
// requests that follow.
struct RecordingDouble::Required {
    std::mutex mutex;
    QList<QPair<QByteArray, QByteArray>> headers;
};

RecordingDouble::RecordingDouble(LoopbackHttpServer& server, QString root)
    : required_(std::make_shared<Required>()), server_(server), root_(std::move(root)) {
    // Escaping makes characters such as a dot in the root match literally; what comes after the
    // root is captured as the path.
    const QString pattern = QRegularExpression::escape(root_) + QStringLiteral("(.*)");
    for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        // The captured copy of the answers shares its state with answers_. The lambda is mutable
        // because recording and taking an answer are not const calls.
        server.routePattern(QString::fromLatin1(method), pattern,
                            [required = required_, answers = answers_](const LoopbackRequest& request) mutable {
                                const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
                                answers.record(request, path);
                                {
                                    const std::lock_guard lock(required->mutex);
                                    for (const auto& [name, value] : required->headers)
                                        if (request.header(name) != value)
                                            return LoopbackResponse::of(401, R"({"message":"Não autorizado."})");
                                }
                                return answers.next(request.method, path)
                                    .value_or(LoopbackResponse::of(404, R"({"message":"Não encontrado."})"));
                            });
    }
}

void RecordingDouble::requireHeader(const QByteArray& name, const QByteArray& value) {
    const std::lock_guard lock(required_->mutex);
    required_->headers.append({name, value});
}
