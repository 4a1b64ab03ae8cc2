#pragma once

#include <QCoroTask>
#include <QFrame>
#include <memory>

#include "app/modules/dashboard/components/dashboard_navegacao.h"

class AvisoConfigNFCePendenteController;
class QToolButton;

// The home screen's notice that the settings NFC-e needs are incomplete: a tap opens their
// checklist, "Fechar" dismisses it for good. Shown only while its controller says so.
class AvisoConfigNFCePendente : public QFrame {
    Q_OBJECT
public:
    explicit AvisoConfigNFCePendente(std::shared_ptr<AvisoConfigNFCePendenteController> controller,
                                     DashboardAbrirRota abrirRota, QWidget* parent = nullptr);

    QToolButton* fechar() const { return fechar_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    void abrirPendencias();
    QCoro::Task<> dispensar();

    std::shared_ptr<AvisoConfigNFCePendenteController> controller_;
    DashboardAbrirRota abrirRota_;
    QToolButton* fechar_;
};
