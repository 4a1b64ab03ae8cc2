#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>

#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/time/app_timer.h"

class QFrame;
class QLineEdit;
class QVariantAnimation;

// What a type-ahead field does apart from its records: the text field, the typing pause,
// the box of suggestions under the field and its lifetime. `TypeAheadField` adds the records.
class TypeAheadFieldBase : public QWidget {
    Q_OBJECT
public:
    ~TypeAheadFieldBase() override;

    TextFormFieldWidget* field() const { return field_; }
    QLineEdit* lineEdit() const;
    // The open box of suggestions, null while it is closed.
    QFrame* suggestionsBox() const { return box_; }
    bool loading() const { return loading_; }
    // Closes the box and drops the search still waiting for the typing pause: the screen moves
    // on (a confirmation) whether the field still holds the focus or not.
    void closeSuggestions();

    static constexpr int kTypingPauseMs = 250;
    static constexpr int kFocusDelayMs = 300;
    static constexpr int kOpeningMs = 120;
    static constexpr int kBoxMaxHeight = 250;
    // The box hangs this far below the top of the text box.
    static constexpr int kBoxOffset = 48;
    static constexpr int kWidthWithoutSize = 200;

protected:
    TypeAheadFieldBase(TextFormFieldOptions field, std::function<void(const QString&)> onSubmitted,
                       bool hasEmptyBuilder, QWidget* parent);

    // The record side: starts the source for `text`; the answer comes back through
    // suggestionsArrived (typing) or the record side's own choice (Enter).
    virtual void search(const QString& text, quint64 ticket) = 0;
    virtual void submit(const QString& text) = 0;
    virtual int suggestionCount() const = 0;
    virtual QWidget* buildRow(int index) = 0;
    virtual void chooseSuggestion(int index) = 0;
    virtual QWidget* buildEmpty() = 0;

    // The search started with `ticket` has its suggestions in place. Only the latest search
    // started from typing decides what the box shows.
    void suggestionsArrived(quint64 ticket);
    bool isLatest(quint64 ticket) const { return ticket == ticket_; }
    // First steps of a choice: the record's text in the field with the caret at its end; the
    // typing still pending is dropped, so no late search reopens the box.
    void beginChoice(const QString& text);
    void removeOverlay();

    // Enter found several records or none: the operator is told which.
    void reportNoSingleMatch(qsizetype found);
    // A failure of the source on Enter, or of the choice handler: logged and shown.
    void reportFailure(std::exception_ptr failure);
    // A failure of the source while typing only reaches the day's log; the box keeps what it
    // showed until the next search ends.
    static void logSearchFailure(std::exception_ptr failure);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChanged(const QString& text);
    void updateSuggestions(const QString& text);
    void showOverlay();
    QFrame* buildSuggestionsBox();
    void redrawBox();
    int getFieldWidth() const;
    void placeBox();
    void focusListener();
    void handleSubmitted();
    void followField(bool follow);

    TextFormFieldWidget* field_;
    std::function<void(const QString&)> onChangedHandler_;
    std::function<void(const QString&)> onSubmitted_;
    bool hasEmptyBuilder_;
    QPointer<QFrame> box_;
    QVariantAnimation* animation_;
    double scale_ = 1.0;
    bool picked_ = false;
    bool loading_ = false;
    quint64 ticket_ = 0;
    QString pendingText_;
    AppTimer pause_;
    QList<QPointer<QWidget>> followed_;
};
