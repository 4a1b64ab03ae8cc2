#pragma once

#include <QCoroTask>
#include <QFrame>
#include <functional>

class QToolButton;

// A thin bar asking to allow notifications, so the application may work in the background: a
// tap asks for confirmation and then runs `permitir`, the cross runs `fechar`. This desktop
// system never needs the permission, so the home screen never places it.
class AvisoPermitirNotificacoes : public QFrame {
    Q_OBJECT
public:
    AvisoPermitirNotificacoes(std::function<void()> permitir, std::function<void()> fechar, QWidget* parent = nullptr);

    QToolButton* botaoFechar() const { return fechar_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCoro::Task<> confirmar();

    std::function<void()> permitir_;
    QToolButton* fechar_;
};
