#pragma once

#include <QString>
#include <QWidget>

#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "testing/screen_testing.h"

// The form frame `page` is or holds; null when it has none.
inline ScaffoldForm* formFrameOf(QWidget* page) {
    if (auto* frame = qobject_cast<ScaffoldForm*>(page)) return frame;
    return page->findChild<ScaffoldForm*>();
}

// `page`'s form shows its fields: its load has ended and the loading indicator has given way
// to them.
inline bool showsItsFields(QWidget* page) {
    ScaffoldForm* frame = formFrameOf(page);
    return frame && frame->form()->isVisible();
}

// The form page keyed `key` once it shows its fields, as the operator waits for them before
// typing; null when they do not come in time.
template <typename Page = QWidget>
Page* formLoaded(const QString& key, int timeoutMs = ScreenTest::kWaitMs) {
    return ScreenTest::shownWhen<Page>(key, [](Page* page) { return showsItsFields(page); }, timeoutMs);
}
