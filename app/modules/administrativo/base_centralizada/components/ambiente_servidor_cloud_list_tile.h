#pragma once

#include <QFrame>
#include <QPixmap>
#include <functional>

#include "app/modules/administrativo/base_centralizada/enums/enum_ambiente_servidor_cloud.h"

class QRadioButton;

// One choice of server environment: a bordered box whose heading (icon, title over subtitle,
// radio button) chooses `value` when tapped, and an optional `child` under the heading, shown
// whichever choice is made.
class AmbienteServidorCloudListTile : public QFrame {
    Q_OBJECT
public:
    AmbienteServidorCloudListTile(const QString& title, const QString& subtitle, const QPixmap& icon,
                                  EnumAmbienteServidorCloud value,
                                  std::function<void(EnumAmbienteServidorCloud)> onChanged, QWidget* child = nullptr,
                                  QWidget* parent = nullptr);

    // The radio is on when the environment shown as chosen is this one's.
    void setGroupValue(EnumAmbienteServidorCloud groupValue);
    QRadioButton* radio() const { return radio_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    EnumAmbienteServidorCloud value_;
    std::function<void(EnumAmbienteServidorCloud)> onChanged_;
    QRadioButton* radio_;
    QWidget* heading_;
};
