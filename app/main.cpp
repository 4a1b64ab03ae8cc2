#include <QApplication>
#include <QMainWindow>

#include "pkg_utils/utils/working_folder.h"

int main(int argc, char** argv) {
    WorkingFolder::applyCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("oskel"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Oskel"));
    window.resize(1366, 768);
    window.show();
    return QApplication::exec();
}
