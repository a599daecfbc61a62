#include "platform/dialog/dialog_view.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/dialog/dialog_descriptions.h"
#include "platform/dialog/dialog_icon.h"

namespace platform {

namespace {

// The Japanese captions come from IPAGothic; Latin text is set in DejaVu
// Sans, as IPAGothic draws "_" below its line at this size (the captions use
// it). The controls are packed as tightly as the template's units need.
constexpr const char* kDialogStyle = R"css(
* { font-family: "DejaVu Sans", "IPAGothic", sans-serif; font-size: 8pt; }
button, entry { padding: 0 3px; min-height: 0; min-width: 0; }
radiobutton, checkbutton { padding: 0; min-height: 0; }
radio, check { min-width: 11px; min-height: 11px; margin: 0 3px 0 0; }
frame > label { padding: 0 2px; }
scrollbar { -GtkScrollbar-has-backward-stepper: true; -GtkScrollbar-has-forward-stepper: true; }
scrollbar slider { min-width: 10px; min-height: 10px; }
scrollbar button { min-width: 12px; min-height: 12px; padding: 0; }
)css";
// The length of a scroll bar's arrow along the bar, as the style above sets it.
constexpr int kBarArrowLength = 12;
// A held arrow steps once at the press, then repeatedly, as a system bar does.
constexpr guint kArrowRepeatDelayMs = 400;
constexpr guint kArrowRepeatMs = 50;

constexpr const char* kIdKey = "vorn-control-id";
constexpr const char* kTemplateId = "template";

// "c1004" -> 1004; anything else is not an addressed control.
bool controlIdOf(const char* name, int32_t& id) {
    if (!name || name[0] != 'c' || name[1] == '\0') return false;
    char* end = nullptr;
    const long v = std::strtol(name + 1, &end, 10);
    if (*end != '\0') return false;
    id = static_cast<int32_t>(v);
    return true;
}

int32_t idOf(gpointer widget) {
    return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), kIdKey));
}

ScrollRequest requestOf(GtkScrollType type) {
    switch (type) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_LEFT:
    case GTK_SCROLL_STEP_UP: return ScrollRequest::LineLeft;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_RIGHT:
    case GTK_SCROLL_STEP_DOWN: return ScrollRequest::LineRight;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_LEFT:
    case GTK_SCROLL_PAGE_UP: return ScrollRequest::PageLeft;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_RIGHT:
    case GTK_SCROLL_PAGE_DOWN: return ScrollRequest::PageRight;
    case GTK_SCROLL_JUMP: return ScrollRequest::ThumbTrack;
    case GTK_SCROLL_START: return ScrollRequest::Top;
    case GTK_SCROLL_END: return ScrollRequest::Bottom;
    default: return ScrollRequest::EndScroll;
    }
}

// Template positions and sizes are dialog units: turn them into pixels.
void toPixels(GtkWidget* widget, gpointer fixed) {
    gint x = 0, y = 0, w = -1, h = -1;
    gtk_container_child_get(GTK_CONTAINER(fixed), widget, "x", &x, "y", &y, nullptr);
    gtk_widget_get_size_request(widget, &w, &h);
    gtk_fixed_move(GTK_FIXED(fixed), widget, dialogUnitsToPixelsX(x), dialogUnitsToPixelsY(y));
    gtk_widget_set_size_request(widget, dialogUnitsToPixelsX(w), dialogUnitsToPixelsY(h));
}

}  // namespace

struct DialogView::Impl {
    DialogEvents events;
    GtkBuilder* builder = nullptr;
    GtkWidget* window = nullptr;
    std::map<int32_t, GtkWidget*> controls;
    bool syncing = false;  // setting controls from code: no events
    guint settleSource = 0;

    // The bar whose arrow is held, and which way it steps.
    GtkRange* arrowBar = nullptr;
    ScrollRequest arrowStep = ScrollRequest::EndScroll;
    guint arrowRepeat = 0;
    bool arrowRepeating = false;  // past the first delay

    ~Impl() {
        stopArrow();
        if (settleSource) g_source_remove(settleSource);
        if (window) gtk_widget_destroy(window);
        if (builder) g_object_unref(builder);
    }

    GtkWidget* control(int32_t id) const {
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : it->second;
    }

    // Every user action is followed, from the loop, by one "settled".
    void userActed() {
        if (!settleSource) settleSource = g_idle_add(&Impl::onIdle, this);
    }
    static gboolean onIdle(gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        impl->settleSource = 0;
        if (impl->events.settled) impl->events.settled();
        return G_SOURCE_REMOVE;
    }

    static void onToggled(GtkToggleButton* button, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->syncing) return;
        const bool active = gtk_toggle_button_get_active(button);
        // A radio group reports the button that lost its check too: only the
        // newly checked one is a click.
        if (GTK_IS_RADIO_BUTTON(button) && !active) return;
        if (impl->events.clicked) impl->events.clicked(idOf(button), active);
        impl->userActed();
    }
    static void onClicked(GtkButton* button, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->syncing) return;
        if (impl->events.clicked) impl->events.clicked(idOf(button), false);
        impl->userActed();
    }
    static void onChanged(GtkEditable* editable, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->syncing) return;
        const std::string text = gtk_entry_get_text(GTK_ENTRY(editable));
        if (impl->events.edited) impl->events.edited(idOf(editable), text);
        impl->userActed();
    }
    static gboolean onChangeValue(GtkRange* range, GtkScrollType type, gdouble value, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (!impl->syncing && impl->events.scrolled) {
            const double rounded = std::isfinite(value) ? std::clamp(std::round(value), -1e9, 1e9) : 0.0;
            impl->events.scrolled(idOf(range), requestOf(type), static_cast<int32_t>(rounded));
            impl->userActed();
        }
        return TRUE;  // the bar moves when the program sets it, not before
    }
    // GTK scrolls a bar whose arrow is held by a twentieth of a step in every
    // frame, reported as thumb positions the dialog rounds away: a press on
    // an arrow is taken here instead and becomes whole line steps.
    static gboolean onBarPress(GtkWidget* widget, GdkEventButton* press, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (press->type != GDK_BUTTON_PRESS || press->button != GDK_BUTTON_PRIMARY || impl->syncing) return FALSE;
        GdkRectangle bar;
        gtk_range_get_range_rect(GTK_RANGE(widget), &bar);
        const bool horizontal = gtk_orientable_get_orientation(GTK_ORIENTABLE(widget)) == GTK_ORIENTATION_HORIZONTAL;
        const double along = horizontal ? press->x - bar.x : press->y - bar.y;
        const int length = horizontal ? bar.width : bar.height;
        ScrollRequest step;
        if (along < kBarArrowLength)
            step = ScrollRequest::LineLeft;
        else if (along >= length - kBarArrowLength)
            step = ScrollRequest::LineRight;
        else
            return FALSE;  // the trough and the thumb are GTK's
        impl->stopArrow();
        impl->arrowBar = GTK_RANGE(widget);
        impl->arrowStep = step;
        impl->stepArrow();
        impl->arrowRepeat = g_timeout_add(kArrowRepeatDelayMs, &Impl::onArrowRepeat, impl);
        return TRUE;
    }
    static gboolean onBarRelease(GtkWidget* widget, GdkEventButton*, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->arrowBar == GTK_RANGE(widget)) impl->stopArrow();
        return FALSE;
    }
    static gboolean onArrowRepeat(gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        impl->stepArrow();
        if (impl->arrowRepeating) return G_SOURCE_CONTINUE;
        impl->arrowRepeating = true;
        impl->arrowRepeat = g_timeout_add(kArrowRepeatMs, &Impl::onArrowRepeat, impl);
        return G_SOURCE_REMOVE;
    }
    void stepArrow() {
        if (!arrowBar || !events.scrolled) return;
        const double value = gtk_range_get_value(arrowBar);
        events.scrolled(idOf(arrowBar), arrowStep, static_cast<int32_t>(std::lround(value)));
        userActed();
    }
    void stopArrow() {
        if (arrowRepeat) g_source_remove(arrowRepeat);
        arrowRepeat = 0;
        arrowRepeating = false;
        arrowBar = nullptr;
    }
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->events.closeBox) impl->events.closeBox();
        impl->userActed();
        return TRUE;  // the program decides whether the dialog goes
    }
    static gboolean onKeyPress(GtkWidget* window, GdkEventKey* key, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        switch (key->keyval) {
        case GDK_KEY_Escape:
            if (impl->events.escape) impl->events.escape();
            impl->userActed();
            return TRUE;
        // No dialog keyboard handling: Enter presses no button, Tab moves no
        // focus, and the arrow keys act only inside a box.
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
        case GDK_KEY_Tab:
        case GDK_KEY_KP_Tab:
        case GDK_KEY_ISO_Left_Tab: return TRUE;
        case GDK_KEY_Up:
        case GDK_KEY_Down:
        case GDK_KEY_Left:
        case GDK_KEY_Right:
            return !GTK_IS_ENTRY(gtk_window_get_focus(GTK_WINDOW(window)));
        default: return FALSE;
        }
    }
    static void onActive(GObject* window, GParamSpec*, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        if (impl->events.activeChanged) impl->events.activeChanged(gtk_window_is_active(GTK_WINDOW(window)));
    }
    static void onDestroyed(GtkWidget*, gpointer self) {
        Impl* impl = static_cast<Impl*>(self);
        impl->stopArrow();
        impl->window = nullptr;
        impl->controls.clear();
    }

    void connect(int32_t id, GtkWidget* w) {
        g_object_set_data(G_OBJECT(w), kIdKey, GINT_TO_POINTER(id));
        controls[id] = w;
        if (GTK_IS_TOGGLE_BUTTON(w)) {
            g_signal_connect(w, "toggled", G_CALLBACK(&Impl::onToggled), this);
        } else if (GTK_IS_BUTTON(w)) {
            g_signal_connect(w, "clicked", G_CALLBACK(&Impl::onClicked), this);
        } else if (GTK_IS_ENTRY(w)) {
            g_signal_connect(w, "changed", G_CALLBACK(&Impl::onChanged), this);
        } else if (GTK_IS_RANGE(w)) {
            g_signal_connect(w, "change-value", G_CALLBACK(&Impl::onChangeValue), this);
            g_signal_connect(w, "button-press-event", G_CALLBACK(&Impl::onBarPress), this);
            g_signal_connect(w, "button-release-event", G_CALLBACK(&Impl::onBarRelease), this);
        }
    }
};

DialogView::DialogView(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DialogView::~DialogView() = default;

bool openDialogDisplay() {
    // GTK keeps the display it opened; a second call only asks again.
    static const bool opened = gtk_init_check(nullptr, nullptr);
    return opened;
}

std::unique_ptr<DialogView> DialogView::create(const std::string& name, DialogEvents events, std::string* whyNot) {
    const auto fail = [whyNot](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return nullptr;
    };
    const char* description = dialogDescription(name.c_str());
    if (!description) return fail("there is no dialog description named " + name);
    if (!openDialogDisplay()) return fail("there is no display");

    // A click in a bar's trough pages (the dialog ignores pages) rather than
    // moving the thumb there.
    g_object_set(gtk_settings_get_default(), "gtk-primary-button-warps-slider", FALSE, nullptr);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kDialogStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);

    auto impl = std::make_unique<Impl>();
    impl->events = std::move(events);
    impl->builder = gtk_builder_new();
    GError* error = nullptr;
    if (!gtk_builder_add_from_string(impl->builder, description, -1, &error)) {
        std::string why = "its description " + name + " does not build (" + error->message + ")";
        g_error_free(error);
        return fail(std::move(why));
    }
    impl->window = GTK_WIDGET(gtk_builder_get_object(impl->builder, name.c_str()));
    GtkWidget* fixed = GTK_WIDGET(gtk_builder_get_object(impl->builder, kTemplateId));
    if (!impl->window || !fixed) return fail("its description " + name + " lacks its window or its controls' layout");

    gtk_container_foreach(GTK_CONTAINER(fixed), &toPixels, fixed);
    gint w = 0, h = 0;
    gtk_widget_get_size_request(fixed, &w, &h);
    gtk_widget_set_size_request(fixed, dialogUnitsToPixelsX(w), dialogUnitsToPixelsY(h));

    GSList* objects = gtk_builder_get_objects(impl->builder);
    for (GSList* o = objects; o; o = o->next) {
        if (!GTK_IS_WIDGET(o->data)) continue;
        int32_t id = 0;
        if (controlIdOf(gtk_buildable_get_name(GTK_BUILDABLE(o->data)), id)) {
            impl->connect(id, GTK_WIDGET(o->data));
        }
    }
    g_slist_free(objects);

    GList* icons = makeDialogIcons();
    gtk_window_set_icon_list(GTK_WINDOW(impl->window), icons);
    g_list_free_full(icons, g_object_unref);

    Impl* raw = impl.get();
    g_signal_connect(impl->window, "delete-event", G_CALLBACK(&Impl::onDelete), raw);
    g_signal_connect(impl->window, "key-press-event", G_CALLBACK(&Impl::onKeyPress), raw);
    g_signal_connect(impl->window, "notify::is-active", G_CALLBACK(&Impl::onActive), raw);
    g_signal_connect(impl->window, "destroy", G_CALLBACK(&Impl::onDestroyed), raw);
    return std::unique_ptr<DialogView>(new DialogView(std::move(impl)));
}

void DialogView::setText(int32_t id, const std::string& text) {
    GtkWidget* w = impl_->control(id);
    if (!w || !GTK_IS_ENTRY(w)) return;
    if (text == gtk_entry_get_text(GTK_ENTRY(w))) return;  // keeps the cursor where it is
    impl_->syncing = true;
    gtk_entry_set_text(GTK_ENTRY(w), text.c_str());
    impl_->syncing = false;
}

void DialogView::setChecked(int32_t id, bool checked) {
    GtkWidget* w = impl_->control(id);
    if (!w || !GTK_IS_TOGGLE_BUTTON(w)) return;
    // A radio group always keeps one button checked: clearing happens by
    // checking another.
    if (!checked && GTK_IS_RADIO_BUTTON(w)) return;
    impl_->syncing = true;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), checked);
    impl_->syncing = false;
}

void DialogView::setScroll(int32_t id, int32_t min, int32_t max, int32_t pos) {
    GtkWidget* w = impl_->control(id);
    if (!w || !GTK_IS_RANGE(w)) return;
    impl_->syncing = true;
    GtkAdjustment* adj = gtk_range_get_adjustment(GTK_RANGE(w));
    gtk_adjustment_configure(adj, pos, min, max, 1, 10, 0);
    impl_->syncing = false;
}

void DialogView::show() {
    if (impl_->window) gtk_widget_show(impl_->window);
}

void DialogView::destroy() {
    if (!impl_->window) return;
    GdkDisplay* display = gtk_widget_get_display(impl_->window);
    // The builder keeps its own reference; GTK's ends here.
    gtk_widget_destroy(impl_->window);
    // Gone from the screen now, not whenever the display is next written
    // to: what the program does next (a message box) may keep it waiting.
    gdk_display_sync(display);
}

void DialogView::run(int periodMs, const std::function<bool()>& tick) {
    struct Turn {
        const std::function<bool()>* tick;
        GMainLoop* loop;
    } turn{&tick, g_main_loop_new(nullptr, FALSE)};
    g_timeout_add(static_cast<guint>(periodMs), [](gpointer data) -> gboolean {
        Turn* t = static_cast<Turn*>(data);
        if ((*t->tick)()) return G_SOURCE_CONTINUE;
        g_main_loop_quit(t->loop);
        return G_SOURCE_REMOVE;
    }, &turn);
    g_main_loop_run(turn.loop);
    g_main_loop_unref(turn.loop);
}

}  // namespace platform
