#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "pkg_utils/orientation_builder/orientation_controller.h"

class QStackedLayout;

// Shows a landscape or a portrait layout by the space it gets. Without a breakpoint it is
// landscape when wider than high; with one, when wider than the breakpoint. The layout is
// built when an orientation begins and kept while it lasts: building a widget tree is costly
// in Qt, and content that must change in the same orientation updates itself from its state.
class DefaultOrientationBuilder : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(QWidget* context, Orientation orientation)>;

    DefaultOrientationBuilder(Builder builder, OrientationController* controller,
                              std::optional<double> breakpoint = std::nullopt,
                              QWidget* parent = nullptr);

    static Orientation orientationFor(const QSize& space, std::optional<double> breakpoint);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Builder builder_;
    OrientationController* controller_;
    std::optional<double> breakpoint_;
    QStackedLayout* stack_;
};
