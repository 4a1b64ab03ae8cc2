#pragma once

#include <QPointer>
#include <QScrollArea>
#include <functional>

class PdvController;
class QHBoxLayout;

// The group chips above the products: "Todos" and one chip per group, the selected one filled
// with the customised colour. It shows only with at least two groups besides "Todos" (a 15 px
// gap stands in otherwise). A tap selects the chip's group and brings the products back to
// their top.
class ListaGruposWidget : public QScrollArea {
    Q_OBJECT
public:
    ListaGruposWidget(PdvController* controller, std::function<void()> voltarAoTopo, QWidget* parent = nullptr);

    // Redraws when the groups or the selection changed.
    void refresh();
    bool chipsVisiveis() const { return visiveis_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<PdvController> controller_;
    std::function<void()> voltarAoTopo_;
    QWidget* chips_;
    QHBoxLayout* row_;
    QString assinatura_;
    bool visiveis_ = false;
};
