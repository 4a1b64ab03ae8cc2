#pragma once

#include <QException>
#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <exception>
#include <functional>

#include "app/shared/components/type_ahead/type_ahead_field_base.h"

template <typename T>
struct TypeAheadFieldOptions {
    // The records that match a text: asked after the typing pause and on Enter. A query of
    // the database runs on a worker (QtConcurrent); a ready future answers at once.
    std::function<QFuture<QList<T>>(const QString& text)> suggestionsCallback;
    // Draws one suggestion of the box.
    std::function<QWidget*(const T& record)> itemBuilder;
    // Told the record the operator chose.
    std::function<void(const T& record)> onSelected;
    // The text a chosen record leaves in the field.
    std::function<QString(const T& record)> displayStringForItem;
    // Drawn in the box when nothing matches; without it no box opens for nothing.
    std::function<QWidget*()> noItemsFoundBuilder{};
    // The text field itself (label, validator, formatter, key); its onChanged hears every
    // change before the typing pause starts.
    TextFormFieldOptions field{};
    // Hears Enter before the field looks for the one matching record.
    std::function<void(const QString& text)> onSubmitted{};
};

// A text field that offers the records matching what the operator types in a box below it,
// and takes Enter as a request for the only matching record (a barcode read, a phone number).
// The field knows nothing of the records: the screen gives their source, their drawing, the
// text a chosen one leaves and what choosing does. When Enter finds several records or none,
// the operator is told so. The arrow keys do not move through the box; rows are tapped.
template <typename T>
class TypeAheadField : public TypeAheadFieldBase {
public:
    explicit TypeAheadField(TypeAheadFieldOptions<T> options, QWidget* parent = nullptr)
        : TypeAheadFieldBase(options.field, options.onSubmitted, static_cast<bool>(options.noItemsFoundBuilder),
                             parent),
          options_(std::move(options)) {}

    const QList<T>& suggestions() const { return suggestions_; }

protected:
    void search(const QString& text, quint64 ticket) override {
        watch(
            options_.suggestionsCallback(text),
            [this, ticket](const QList<T>& found) {
                if (!isLatest(ticket)) return;
                suggestions_ = found;
                suggestionsArrived(ticket);
            },
            [](std::exception_ptr failure) { logSearchFailure(failure); });
    }

    void submit(const QString& text) override {
        watch(
            options_.suggestionsCallback(text),
            [this](const QList<T>& found) {
                if (found.size() == 1) {
                    choose(found.first());
                } else {
                    reportNoSingleMatch(found.size());
                }
            },
            [this](std::exception_ptr failure) { reportFailure(failure); });
    }

    int suggestionCount() const override { return static_cast<int>(suggestions_.size()); }
    QWidget* buildRow(int index) override { return options_.itemBuilder(suggestions_.at(index)); }
    void chooseSuggestion(int index) override { choose(suggestions_.at(index)); }
    QWidget* buildEmpty() override { return options_.noItemsFoundBuilder ? options_.noItemsFoundBuilder() : nullptr; }

private:
    void choose(const T& record) {
        beginChoice(options_.displayStringForItem(record));
        try {
            options_.onSelected(record);
        } catch (...) {
            reportFailure(std::current_exception());
        }
        removeOverlay();
    }

    // Hands the records (or the failure) of `future` over once it has finished; nothing is
    // handed over after the field is gone.
    template <typename Done, typename Failed>
    void watch(QFuture<QList<T>> future, Done done, Failed failed) {
        const auto deliver = [done, failed](QFuture<QList<T>> finished) {
            QList<T> found;
            try {
                found = resultsOf(finished);
            } catch (...) {
                failed(std::current_exception());
                return;
            }
            done(found);
        };
        if (future.isFinished()) {
            deliver(future);
            return;
        }
        auto* watcher = new QFutureWatcher<QList<T>>(this);
        QObject::connect(watcher, &QFutureWatcherBase::finished, this, [watcher, deliver] {
            watcher->deleteLater();
            deliver(watcher->future());
        });
        watcher->setFuture(future);
    }

    // Work started with QtConcurrent reports its failures wrapped; callers get the original.
    static QList<T> resultsOf(QFuture<QList<T>> future) {
        try {
            future.waitForFinished();
        } catch (const QUnhandledException& wrapped) {
            if (wrapped.exception()) std::rethrow_exception(wrapped.exception());
            throw;
        }
        return future.resultCount() > 0 ? future.result() : QList<T>{};
    }

    TypeAheadFieldOptions<T> options_;
    QList<T> suggestions_;
};
