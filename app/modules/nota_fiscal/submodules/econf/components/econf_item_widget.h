#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"

class QLabel;
class EconfSituacaoWidget;

// One event of the list: "ECONF <number>" (red and struck through once cancelled) with the
// state badge unless authorised, the emission date, and the total. A click runs `aoTocar`.
class EconfItemWidget : public QFrame {
    Q_OBJECT
public:
    EconfItemWidget(std::shared_ptr<EconfStore> econf, std::function<void()> aoTocar, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mostrar();

    std::shared_ptr<EconfStore> econf_;
    std::function<void()> aoTocar_;
    QLabel* titulo_;
    EconfSituacaoWidget* situacao_;
    QLabel* data_;
    QLabel* calendario_;
    QLabel* total_;
};
