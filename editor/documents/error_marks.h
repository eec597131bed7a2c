// ErrorMarks: shows one error in a document's source view: a wavy underline under the text
// of the reported line and an icon in the line-number gutter, whose tooltip is the message.
// Both hang on the text, not on a line number, so they move with edits above the line.
// Neither touches the text, its undo history or its modified flag.
#pragma once

#include <gtkmm/textview.h>

#include <optional>
#include <string>

typedef struct _GtkSourceBuffer GtkSourceBuffer;
typedef struct _GtkSourceMark GtkSourceMark;
typedef struct _GtkSourceMarkAttributes GtkSourceMarkAttributes;
typedef struct _GtkSourceView GtkSourceView;

class ErrorMarks {
public:
    // The mark category the gutter shows these marks under.
    static constexpr char kCategory[] = "tolva-error";

    // `view` must be a source view, such as SourceView::Widget(); it shows its line marks
    // from now on.
    explicit ErrorMarks(Gtk::TextView& view);
    // Takes the marks away.
    ~ErrorMarks();
    ErrorMarks(const ErrorMarks&) = delete;
    ErrorMarks& operator=(const ErrorMarks&) = delete;

    // Marks line `line` (counted from 1; below 1 the first line, beyond the end the last)
    // with `message`, in place of the mark shown so far.
    void Show(int line, const std::string& message);
    void Clear();

    // The line the mark stands on now, counted from 1; nothing while none is shown.
    std::optional<int> Line() const;
    const std::string& Message() const;

    // The tag of the underline.
    Glib::RefPtr<Gtk::TextTag> UnderlineTag() const;

private:
    static char* TooltipText(GtkSourceMarkAttributes*, GtkSourceMark*, void* self);

    GtkSourceView* view;
    GtkSourceBuffer* buffer;
    GtkSourceMarkAttributes* attributes;
    unsigned long tooltipHandler;
    Glib::RefPtr<Gtk::TextTag> underline;
    GtkSourceMark* mark = nullptr;  // owned by the buffer; null while none is shown
    std::string message;
};
