#pragma once

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// The built program, started on a data folder with its screen driver switched on, and the
// test's end of the driver's socket (app/screen_driver: one JSON object a line each way).
class DrivenProgram {
public:
    using Json = nlohmann::ordered_json;

    // A command the program could not carry out: what it said and the texts on screen then.
    struct Refused : std::runtime_error {
        Refused(const std::string& error, QStringList texts) : std::runtime_error(error), texts(std::move(texts)) {}
        QStringList texts;
    };

    // Starts `program` with `environment` plus the driver's socket in `socketFolder`, and waits
    // until the driver takes commands; throws Refused when it does not.
    DrivenProgram(const QString& program, QProcessEnvironment environment, const QString& socketFolder);
    ~DrivenProgram();

    // Sends one command and waits for its answer; throws Refused on a failure.
    Json send(const Json& command);

    void click(const QString& key, int timeoutMs = kTimeoutMs);
    void clickText(const QString& text, int timeoutMs = kTimeoutMs);
    void clickWithin(const QString& key, const QString& within, int timeoutMs = kTimeoutMs);
    void type(const QString& key, const QString& value, bool clear = false);
    void keys(const QString& key, const QString& sequence);
    void choose(const QString& key, const QString& value);
    void waitText(const QString& text, int timeoutMs = kTimeoutMs);
    void waitContains(const QString& text, int timeoutMs = kTimeoutMs);
    void waitKey(const QString& key, int timeoutMs = kTimeoutMs);
    void waitKeyGone(const QString& key, int timeoutMs = kTimeoutMs);
    QString read(const QString& key);
    bool isChecked(const QString& key);
    // Whether a widget with the key is shown right now, without waiting for one.
    bool isShown(const QString& key);
    // What every open window shows, newest first; empty when the program no longer answers.
    QStringList texts();
    // A picture of the screen, saved by the program as `name` in the socket's folder; its path,
    // or empty when it could not be taken.
    QString screenshot(const QString& name);

    // SIGKILL, as a power cut would end it, and waits for the end.
    void kill();
    // What the program wrote on its outputs so far (its errors go to a file in the socket's folder).
    QString output();

    static constexpr int kTimeoutMs = 15000;

private:
    static Json target(const QString& key);

    QProcess process_;
    QLocalSocket socket_;
    QByteArray output_;
    QString folder_;
    QString errors_;
};
