#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Lets a test outside the process drive the running program through its widgets, as an
// operator would: find a widget by its key (object name) or by the text it shows, click it,
// type into it, press keys, read what the windows show, wait for a text or a key to appear or
// go, and save a picture of the screen. Nothing here reaches a service or the database.
//
// It exists only in builds made with OSKEL_SCREEN_DRIVER on, and even there does nothing
// unless OSKEL_SCREEN_DRIVER_SOCKET names a local socket: it then listens there, for this
// user only, and speaks one JSON object a line each way (see screen_driver.cpp for the
// commands), after printing kReadyLine on the standard output. Pictures of the screen are saved
// in the socket's folder only.
class ScreenDriver : public QObject {
public:
    static constexpr const char* kSocketVariable = "OSKEL_SCREEN_DRIVER_SOCKET";
    // Printed on the standard output once the socket takes connections.
    static constexpr const char* kReadyLine = "SCREEN DRIVER READY";

    // Starts listening when the variable is set; a socket that cannot be opened ends the
    // program, as the test that asked for it would otherwise wait for nothing.
    static void startIfAsked();

private:
    explicit ScreenDriver(QObject* parent);
    bool listen(const QString& path);

    QLocalServer* server_;
    // The socket's folder, the only place its pictures are saved.
    QString folder_;
};
