#pragma once

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

// Empties a test page (its sample pieces and their layout) and gives it a fresh column for
// the pieces under test.
inline QVBoxLayout* emptyColumn(QWidget* page, int margin = 0) {
    delete page->layout();
    qDeleteAll(page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    page->setStyleSheet(QString());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(margin, margin, margin, margin);
    return column;
}
