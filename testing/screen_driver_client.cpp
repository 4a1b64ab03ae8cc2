/*
 * Starts a program under test and drives it over a local socket, one JSON object a line each way.
 * The constructor waits for the ready line on standard output before it connects, so a constructed
 * object can take commands at once. The action, wait and read methods build a command and pass it
 * to send(), which blocks for the answer and turns a refusal or silence into Refused. Standard
 * output gathers in output_, while standard error goes to a file that output() reads back.
 */
#include "testing/screen_driver_client.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

constexpr int kStartMs = 60000;
// Beyond a command's own wait, for the answer to travel.
constexpr int kAnswerMarginMs = 5000;

// Flattens the answer's "texts", an array of lines for each window, into one list in the same
// order: [["A","B"],["C"]] gives A, B, C. An answer without that field gives an empty list.
QStringList textsOf(const nlohmann::ordered_json& answer) {
    QStringList lines;
    if (!answer.contains("texts")) return lines;
    for (const auto& window : answer["texts"]) {
        for (const auto& line : window) lines.append(QString::fromStdString(line.get<std::string>()));
    }
    return lines;
}

}  // namespace

DrivenProgram::DrivenProgram(const QString& program, QProcessEnvironment environment, const QString& socketFolder)
    : folder_(socketFolder) {
    const QString socket = QDir(socketFolder).filePath(QStringLiteral("driver.sock"));
    environment.insert(QStringLiteral("OSKEL_SCREEN_DRIVER_SOCKET"), socket);
    process_.setProcessEnvironment(environment);
    // Qt's warnings would fill a pipe nobody reads while the test waits on the socket.
    errors_ = QDir(socketFolder).filePath(QStringLiteral("program.err"));
    // Append keeps what an earlier run on the same folder wrote, so output() after a restart shows
    // those errors too.
    process_.setStandardErrorFile(errors_, QIODevice::Append);
    process_.start(program, {});
    QDeadlineTimer deadline(kStartMs);
    bool ready = false;
    // One deadline covers the whole start, however many lines come first. The wait also fails when
    // the process ends, so an early exit is reported without using up the minute.
    while (!ready && process_.waitForReadyRead(int(deadline.remainingTime()))) {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine();
            output_ += line;
            if (line.trimmed() == "SCREEN DRIVER READY") ready = true;
        }
    }
    if (!ready) throw Refused("the program did not start its screen driver: " + output().toStdString(), {});
    socket_.connectToServer(socket);
    if (!socket_.waitForConnected(kStartMs)) throw Refused("no connection to the screen driver", {});
}

DrivenProgram::~DrivenProgram() {
    if (process_.state() != QProcess::NotRunning) kill();
}

DrivenProgram::Json DrivenProgram::send(const Json& command) {
    // dump() writes compact JSON and escapes line breaks inside strings, so the newline added here
    // is the only one and marks the command's end.
    socket_.write(QByteArray::fromStdString(command.dump()) + '\n');
    socket_.flush();
    // The program's own default when the command gives no time limit it could use.
    const bool timed = command.is_object() && command.contains("timeout") && command["timeout"].is_number_integer();
    // A timeout of 0 still leaves 5000 ms for the answer; a command without one gets 15000 + 5000
    // = 20000 ms. The type check lets a malformed timeout such as "soon" reach the program, which
    // is then the one to refuse it.
    QDeadlineTimer deadline((timed ? command["timeout"].get<int>() : kTimeoutMs) + kAnswerMarginMs);
    while (!socket_.canReadLine()) {
        if (!socket_.waitForReadyRead(int(deadline.remainingTime()))) {
            throw Refused("no answer to " + command.dump() + " (the program " +
                              (process_.state() == QProcess::Running ? "hangs)" : "has ended)"),
                          {});
        }
    }
    const Json answer = Json::parse(socket_.readLine().toStdString());
    // An answer without "ok" counts as a refusal.
    if (!answer.value("ok", false)) throw Refused(answer.value("error", std::string("refused")), textsOf(answer));
    return answer;
}

DrivenProgram::Json DrivenProgram::target(const QString& key) { return Json{{"key", key.toStdString()}}; }

void DrivenProgram::click(const QString& key, int timeoutMs) {
    Json command = target(key);
    command["do"] = "click";
    command["timeout"] = timeoutMs;
    send(command);
}

void DrivenProgram::clickText(const QString& text, int timeoutMs) {
    send(Json{{"do", "click"}, {"text", text.toStdString()}, {"timeout", timeoutMs}});
}

void DrivenProgram::clickWithin(const QString& key, const QString& within, int timeoutMs) {
    send(Json{{"do", "click"}, {"key", key.toStdString()}, {"within", within.toStdString()}, {"timeout", timeoutMs}});
}

void DrivenProgram::type(const QString& key, const QString& value, bool clear) {
    send(Json{{"do", "type"}, {"key", key.toStdString()}, {"value", value.toStdString()}, {"clear", clear}});
}

void DrivenProgram::keys(const QString& key, const QString& sequence) {
    send(Json{{"do", "keys"}, {"key", key.toStdString()}, {"sequence", sequence.toStdString()}});
}

void DrivenProgram::choose(const QString& key, const QString& value) {
    send(Json{{"do", "choose"}, {"key", key.toStdString()}, {"value", value.toStdString()}});
}

void DrivenProgram::waitText(const QString& text, int timeoutMs) {
    send(Json{{"do", "wait"}, {"text", text.toStdString()}, {"timeout", timeoutMs}});
}

void DrivenProgram::waitContains(const QString& text, int timeoutMs) {
    send(Json{{"do", "wait"}, {"contains", text.toStdString()}, {"timeout", timeoutMs}});
}

void DrivenProgram::waitKey(const QString& key, int timeoutMs) {
    send(Json{{"do", "wait"}, {"key", key.toStdString()}, {"timeout", timeoutMs}});
}

void DrivenProgram::waitKeyGone(const QString& key, int timeoutMs) {
    send(Json{{"do", "wait"}, {"key", key.toStdString()}, {"gone", true}, {"timeout", timeoutMs}});
}

QString DrivenProgram::read(const QString& key) {
    return QString::fromStdString(send(Json{{"do", "read"}, {"key", key.toStdString()}}).value("text", std::string()));
}

bool DrivenProgram::isChecked(const QString& key) {
    return send(Json{{"do", "read"}, {"key", key.toStdString()}}).value("checked", false);
}

// The zero timeout asks about this moment only. Every Refused reads as not shown, including the
// one for a program that has ended.
bool DrivenProgram::isShown(const QString& key) {
    try {
        send(Json{{"do", "wait"}, {"key", key.toStdString()}, {"inSight", true}, {"timeout", 0}});
        return true;
    } catch (const Refused&) {
        return false;
    }
}

QStringList DrivenProgram::texts() {
    try {
        return textsOf(send(Json{{"do", "texts"}, {"timeout", 0}}));
    } catch (const Refused&) {
        return {};
    }
}

QString DrivenProgram::screenshot(const QString& name) {
    try {
        send(Json{{"do", "shot"}, {"name", name.toStdString()}, {"timeout", 0}});
        return QDir(folder_).filePath(name);
    } catch (const Refused&) {
        return {};
    }
}

void DrivenProgram::kill() {
    process_.kill();
    process_.waitForFinished(kStartMs);
    // Read after the process has ended, so its last lines are kept for output().
    output_ += process_.readAll();
}

QString DrivenProgram::output() {
    // readAll() consumes standard output, so it must accumulate in output_. The error file is read
    // whole on each call and is therefore kept out of output_, or its text would repeat. Errors
    // come after all standard output, not in order of time.
    output_ += process_.readAll();
    QFile errors(errors_);
    const QByteArray written = errors.open(QIODevice::ReadOnly) ? errors.readAll() : QByteArray();
    return QString::fromUtf8(output_ + written);
}
