#pragma once

#include <QWidget>
#include <memory>

class QStackedLayout;
class ReleaseNotesController;

// "Histórico de versões": every version's notes as the release-history service gives them,
// fetched again each time the page opens.
class ReleaseNotesPage : public QWidget {
    Q_OBJECT
public:
    explicit ReleaseNotesPage(std::shared_ptr<ReleaseNotesController> controller, QWidget* parent = nullptr);

    // True while the history is being fetched.
    bool carregando() const { return carregando_; }

signals:
    void carregado();

private:
    void buscar();

    std::shared_ptr<ReleaseNotesController> controller_;
    QStackedLayout* body_;
    bool carregando_ = false;
};
