// GTK lives on the main thread only. Command handlers run on pool threads, so every window
// function and dialog is handed to the main loop; a dialog's caller waits for the answer while
// other commands keep running.
#include "app/kabuk.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#include <cctype>

#include <atomic>
#include <cctype>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/sunucu.h"
#include "app/uygulama.h"
#include "app/veri_klasoru.h"

namespace kolvex::app {

namespace fs = std::filesystem;

namespace {

// Runs `is` on the main loop and returns its result to the calling thread.
template <class F>
auto ana_dongude(F is) -> decltype(is()) {
  using R = decltype(is());
  // The task and its promise travel to the main loop as one heap object through the gpointer
  // argument; the callback deletes it right after setting the value.
  struct Paket {
    F is;
    std::promise<R> soz;
  };
  auto* p = new Paket{std::move(is), {}};
  // The future is taken before the hand-off, because once invoked the callback may already have
  // run and deleted the package.
  auto gelecek = p->soz.get_future();
  // A null context means the default main context: a thread that already owns it runs the callback
  // at once, and any other thread has it queued for the main loop.
  g_main_context_invoke(
      nullptr,
      [](gpointer veri) -> gboolean {
        auto* p = static_cast<Paket*>(veri);
        // For a void task the promise is set with no value; otherwise the task's result is moved
        // into it.
        if constexpr (std::is_void_v<R>) {
          p->is();
          p->soz.set_value();
        } else {
          p->soz.set_value(p->is());
        }
        delete p;
        return G_SOURCE_REMOVE;
      },
      p);
  // Blocks the calling thread until the main loop has run the task, which is why the dialog
  // methods can capture their arguments by reference.
  return gelecek.get();
}

// Fire and forget on the main loop, for window functions whose failures are ignored.
template <class F>
void ana_dongude_birak(F is) {
  // The caller does not wait, so the callable is moved to the heap and freed after it runs; every
  // lambda given here captures its strings and numbers by value for that reason.
  auto* p = new F(std::move(is));
  g_main_context_invoke(
      nullptr,
      [](gpointer veri) -> gboolean {
        auto* f = static_cast<F*>(veri);
        (*f)();
        delete f;
        return G_SOURCE_REMOVE;
      },
      p);
}

// Serves as both the window and the dialog interface, with every GTK call made on the main thread;
// it is a stack object in masaustu_calistir, and yok_ is read and written only on the main loop.
class GtkPencere final : public Pencere, public Diyaloglar {
 public:
  GtkPencere(Uygulama& u, GtkWindow* pencere, WebKitWebView* gorunum) : u_(u), pencere_(pencere), gorunum_(gorunum) {}

  void baslik(const std::string& metin) override {
    // The title is copied into the lambda because the caller's string may be gone before the main
    // loop gets to it.
    ana_dongude_birak([this, metin] {
      if (!yok_) gtk_window_set_title(pencere_, metin.c_str());
    });
  }

  void ilerleme(std::optional<unsigned> yuzde) override {
    // The launcher-entry signal that docks and task bars on Linux read for a progress bar.
    ana_dongude_birak([yuzde] {
      // Connects to the session bus on each call; with no bus the progress is silently left
      // unsent.
      GDBusConnection* baglanti = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
      if (!baglanti) return;
      GVariantBuilder ozellikler;
      g_variant_builder_init(&ozellikler, G_VARIANT_TYPE("a{sv}"));
      // For yuzde 42 this sends progress 0.42 with the bar visible; an empty yuzde sends 0.0 with
      // the bar hidden.
      g_variant_builder_add(&ozellikler, "{sv}", "progress", g_variant_new_double(yuzde ? *yuzde / 100.0 : 0.0));
      g_variant_builder_add(&ozellikler, "{sv}", "progress-visible", g_variant_new_boolean(yuzde.has_value()));
      // The application id names the desktop entry that the dock matches the signal against.
      std::string uygulama = std::string("application://") + kUygulamaKimligi + ".desktop";
      g_dbus_connection_emit_signal(baglanti, nullptr, "/com/kolvex/app", "com.canonical.Unity.LauncherEntry", "Update",
                                    g_variant_new("(sa{sv})", uygulama.c_str(), &ozellikler), nullptr);
      g_object_unref(baglanti);
    });
  }

  void dikkat() override {
    ana_dongude_birak([this] {
      // The hint is raised only while another window has focus; the focus-in handler clears it
      // again.
      if (!yok_ && !gtk_window_is_active(pencere_)) gtk_window_set_urgency_hint(pencere_, TRUE);
    });
  }

  // A plain atomic store rather than a main-loop task: pool threads set it and the delete-event
  // handler reads it on the main thread.
  void kapatmayi_yakala(bool acik) override { kapatmayiYakala_ = acik; }

  void kapat() override {
    ana_dongude_birak([this] {
      // Destroying the window emits "destroy", whose handler marks it gone and ends gtk_main.
      if (!yok_) gtk_widget_destroy(GTK_WIDGET(pencere_));
    });
  }

  void yakinlik(double oran) override {
    ana_dongude_birak([this, oran] {
      if (!yok_) webkit_web_view_set_zoom_level(gorunum_, oran);
    });
  }

  void baglanti_ac(const std::string& adres) override {
    ana_dongude_birak(
        [this, adres] { gtk_show_uri_on_window(yok_ ? nullptr : pencere_, adres.c_str(), GDK_CURRENT_TIME, nullptr); });
  }

  // A close request while the page guards it goes to the page as an event, unless no page
  // listens (a page that never loaded must not keep the window open). True: stay open.
  bool kapatma_istendi() {
    // A guarded close with no page listening returns false, so the delete-event handler lets the
    // window close; with a listener the close is turned into the page's event.
    if (!kapatmayiYakala_ || u_.olaylar.abone_sayisi() == 0) return false;
    // Nothing waits for the page's answer here; the page decides whether to call kapat later.
    u_.olaylar.yayinla("kapatma_istegi", nullptr);
    return true;
  }

  // After the window is gone, window functions do nothing and dialogs count as cancelled.
  void yok_edildi() { yok_ = true; }

  common::Sonuc<std::optional<fs::path>> kaydet(const std::string& onerilenAd, const DosyaSuzgeci& suzgec) override {
    // The save dialog confirms before overwriting and starts with the suggested name.
    return ana_dongude([&] { return secici(GTK_FILE_CHOOSER_ACTION_SAVE, "Kaydet", onerilenAd, &suzgec); });
  }

  common::Sonuc<std::optional<fs::path>> klasor_sec(const std::string& baslik) override {
    return ana_dongude([&] { return secici(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, baslik, "", nullptr); });
  }

  common::Sonuc<std::vector<fs::path>> dosyalari_ac(const std::string& baslik, const DosyaSuzgeci& suzgec) override {
    // Multiple selection is on, and only chosen locations that have a local path are returned.
    return ana_dongude([&]() -> common::Sonuc<std::vector<fs::path>> {
      std::vector<fs::path> yollar;
      // After the window is gone an empty list is returned, the same as a cancelled dialog.
      if (yok_) return yollar;
      GtkFileChooserNative* d =
          gtk_file_chooser_native_new(baslik.c_str(), pencere_, GTK_FILE_CHOOSER_ACTION_OPEN, "Aç", "Vazgeç");
      auto* secim = GTK_FILE_CHOOSER(d);
      gtk_file_chooser_set_select_multiple(secim, TRUE);
      suzgec_ekle(secim, suzgec);
      // The native dialog runs a nested main loop, so window tasks queued by other threads still
      // run while it is open.
      if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        GSList* dosyalar = gtk_file_chooser_get_files(secim);
        for (GSList* g = dosyalar; g; g = g->next) {
          char* yol = g_file_get_path(G_FILE(g->data));
          if (yol) yollar.emplace_back(yol);  // a location that is no file-system path cannot be read from here
          g_free(yol);
        }
        // Frees the list and drops the reference each GFile holds.
        g_slist_free_full(dosyalar, g_object_unref);
      }
      g_object_unref(d);
      return yollar;
    });
  }

  common::Sonuc<void> mesaj(const std::string& baslik, const std::string& metin) override {
    // The answer is ignored, so mesaj reports success even when the window was already gone.
    ana_dongude([&] { kutu(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, baslik, metin); });
    return {};
  }

  common::Sonuc<bool> onayla(const std::string& baslik, const std::string& metin) override {
    return ana_dongude(
        [&] { return kutu(GTK_MESSAGE_QUESTION, GTK_BUTTONS_YES_NO, baslik, metin) == GTK_RESPONSE_YES; });
  }

 private:
  common::Sonuc<std::optional<fs::path>> secici(GtkFileChooserAction tur, const std::string& baslik,
                                                const std::string& onerilenAd, const DosyaSuzgeci* suzgec) {
    // An empty optional is the same result as a cancelled dialog.
    if (yok_) return std::optional<fs::path>{};
    GtkFileChooserNative* d = gtk_file_chooser_native_new(
        baslik.c_str(), pencere_, tur, tur == GTK_FILE_CHOOSER_ACTION_SAVE ? "Kaydet" : "Seç", "Vazgeç");
    auto* secim = GTK_FILE_CHOOSER(d);
    if (tur == GTK_FILE_CHOOSER_ACTION_SAVE) {
      gtk_file_chooser_set_do_overwrite_confirmation(secim, TRUE);
      gtk_file_chooser_set_current_name(secim, onerilenAd.c_str());
    }
    if (suzgec) suzgec_ekle(secim, *suzgec);
    gint yanit = gtk_native_dialog_run(GTK_NATIVE_DIALOG(d));
    // Starts as nothing chosen, so every response other than accept comes back as an empty
    // optional rather than an error.
    common::Sonuc<std::optional<fs::path>> sonuc = std::optional<fs::path>{};
    if (yanit == GTK_RESPONSE_ACCEPT) {
      GFile* dosya = gtk_file_chooser_get_file(secim);
      char* yol = dosya ? g_file_get_path(dosya) : nullptr;
      if (yol) {
        sonuc = std::optional<fs::path>{fs::path(yol)};
      } else {
        char* uri = dosya ? g_file_get_uri(dosya) : nullptr;
        sonuc = common::Basarisiz{std::string(uri ? uri : "adres yok") + " bir dosya yolu değil"};
        g_free(uri);
      }
      g_free(yol);
      if (dosya) g_object_unref(dosya);
    }
    g_object_unref(d);
    return sonuc;
  }

  // Each extension is added as given and, when different, in upper case: "pdf" gives "*.pdf" and
  // "*.PDF", while "PDF" gives only "*.PDF".
  static void suzgec_ekle(GtkFileChooser* secim, const DosyaSuzgeci& suzgec) {
    GtkFileFilter* f = gtk_file_filter_new();
    gtk_file_filter_set_name(f, suzgec.ad.c_str());
    for (const auto& uzanti : suzgec.uzantilar) {
      gtk_file_filter_add_pattern(f, ("*." + uzanti).c_str());
      std::string buyuk = uzanti;
      for (char& c : buyuk) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (buyuk != uzanti) gtk_file_filter_add_pattern(f, ("*." + buyuk).c_str());
    }
    gtk_file_chooser_add_filter(secim, f);
  }

  gint kutu(GtkMessageType tur, GtkButtonsType dugmeler, const std::string& baslik, const std::string& metin) {
    // A destroyed window answers cancel without showing anything, which onayla turns into false.
    if (yok_) return GTK_RESPONSE_CANCEL;
    // The title and text go through "%s", so a percent sign in them is shown as is and not read as
    // a format directive.
    GtkWidget* d = gtk_message_dialog_new(pencere_, GTK_DIALOG_MODAL, tur, dugmeler, "%s", baslik.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(d), "%s", metin.c_str());
    gint yanit = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    return yanit;
  }

  Uygulama& u_;
  GtkWindow* pencere_;
  WebKitWebView* gorunum_;
  std::atomic<bool> kapatmayiYakala_{false};
  bool yok_ = false;  // main thread only
};

// The page reads the server address, the key and the shell kind from a frozen object; the JSON
// dump quotes and escapes both strings.
std::string enjekte_betik(const Sunucu& sunucu, const std::string& anahtar) {
  nlohmann::json kopru = {{"adres", sunucu.adres()}, {"anahtar", anahtar}, {"kabuk", "masaustu"}};
  return "window.__KOLVEX__ = Object.freeze(" + kopru.dump() + ");";
}

// Links to other sites open in the default browser, never inside the program's window.
gboolean karar_ver(WebKitWebView*, WebKitPolicyDecision* karar, WebKitPolicyDecisionType tur, gpointer veri) {
  // Decisions other than navigation and new windows, such as responses, keep WebKit's default
  // handling.
  if (tur != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && tur != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* gezinme = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(karar));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(gezinme));
  const auto* kendi = static_cast<const std::string*>(veri);
  // Only a same-view navigation to an address that begins with the server's own address goes
  // ahead; new-window requests and all other addresses are ignored, and TRUE stops WebKit's
  // default decision.
  if (uri && std::string_view(uri).starts_with(*kendi) && tur == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    return FALSE;
  }
  webkit_policy_decision_ignore(karar);
  return TRUE;
}

// surum(2, 24, 33) gives "2.24.33".
std::string surum(unsigned a, unsigned b, unsigned c) {
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

common::Sonuc<void> masaustu_calistir(Uygulama& u, Sunucu& sunucu, const std::string& anahtar) {
  GError* hata = nullptr;
  // No command-line arguments are passed; when initialisation fails without a GError, a fixed
  // reason is used instead.
  if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &hata)) {
    std::string neden = hata ? hata->message : "ekran açılamadı";
    if (hata) g_error_free(hata);
    return common::Basarisiz{neden};
  }

  GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_role(GTK_WINDOW(pencere), "main");
  gtk_window_set_title(GTK_WINDOW(pencere), "Kolvex");
  // Opens at 1440 by 900 and cannot be shrunk below 900 by 600.
  gtk_window_set_default_size(GTK_WINDOW(pencere), 1440, 900);
  GdkGeometry enAz{};
  enAz.min_width = 900;
  enAz.min_height = 600;
  gtk_window_set_geometry_hints(GTK_WINDOW(pencere), nullptr, &enAz, GDK_HINT_MIN_SIZE);

  WebKitUserContentManager* icerik = webkit_user_content_manager_new();
  std::string betik = enjekte_betik(sunucu, anahtar);
  // Injected into the top frame at document start, so the bridge object exists before any of the
  // page's own scripts run.
  WebKitUserScript* kopru = webkit_user_script_new(betik.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(icerik, kopru);
  // The content manager keeps its own reference to the script, so this one is released.
  webkit_user_script_unref(kopru);
  auto* gorunum = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(icerik));
  gtk_container_add(GTK_CONTAINER(pencere), GTK_WIDGET(gorunum));

  // The window and dialog pointers in u point to this stack object only until this function clears
  // them at the end.
  GtkPencere kabuk(u, GTK_WINDOW(pencere), gorunum);
  u.pencere = &kabuk;
  u.diyaloglar = &kabuk;

  // kendiAdres stays on this frame, which outlasts the window, so the decide-policy handler's
  // pointer to it stays valid.
  std::string kendiAdres = sunucu.adres();
  g_signal_connect(gorunum, "decide-policy", G_CALLBACK(karar_ver), &kendiAdres);
  // Files dragged over the window arrive as a URI list before the web view turns them into the
  // page's drop: their paths are kept so the page can have them read from disk.
  g_signal_connect(
      gorunum, "drag-data-received",
      G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* veri, guint, guint, gpointer u) {
        // Null when the dragged data is not a URI list, in which case the stored list is left as
        // it was.
        gchar** uriler = gtk_selection_data_get_uris(veri);
        if (!uriler) return;
        std::vector<fs::path> yollar;
        for (gchar** uri = uriler; *uri; ++uri) {
          // URIs with no local file name are skipped.
          if (gchar* yol = g_filename_from_uri(*uri, nullptr, nullptr)) {
            yollar.emplace_back(yol);
            g_free(yol);
          }
        }
        g_strfreev(uriler);
        // The new list replaces the previous drop's list, not added to it, and only when kilitle
        // yields a value.
        if (auto birakilan = static_cast<Uygulama*>(u)->birakilanDosyalar.kilitle()) **birakilan = std::move(yollar);
      }),
      &u);
  g_signal_connect(pencere, "focus-in-event", G_CALLBACK(+[](GtkWidget* w, GdkEvent*, gpointer) -> gboolean {
                     // Returning FALSE lets the usual focus handling go on.
                     gtk_window_set_urgency_hint(GTK_WINDOW(w), FALSE);
                     return FALSE;
                   }),
                   nullptr);
  g_signal_connect(pencere, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer veri) -> gboolean {
                     auto* k = static_cast<GtkPencere*>(veri);
                     // TRUE stops the default handler, so the window stays open.
                     return k->kapatma_istendi() ? TRUE : FALSE;
                   }),
                   &kabuk);
  g_signal_connect(pencere, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer veri) {
                     static_cast<GtkPencere*>(veri)->yok_edildi();
                     // The window is marked gone first, so window tasks still queued do nothing,
                     // and then gtk_main returns.
                     gtk_main_quit();
                   }),
                   &kabuk);

  // The server runs on its own thread while the main thread turns the GTK loop.
  std::thread hizmet([&] { sunucu.hizmet_et(); });
  webkit_web_view_load_uri(gorunum, kendiAdres.c_str());
  gtk_widget_show_all(pencere);
  gtk_main();

  // Commands still running may wait on the main loop; keep it turning until the server is done.
  std::atomic<bool> durdu{false};
  // The server is stopped off the main thread because commands may still be waiting in
  // ana_dongude; the wakeup ends the blocking iteration so the loop below sees durdu.
  std::thread durdurucu([&] {
    sunucu.durdur();
    hizmet.join();
    durdu = true;
    g_main_context_wakeup(nullptr);
  });
  while (!durdu) g_main_context_iteration(nullptr, TRUE);
  durdurucu.join();
  // With the server stopped no command can reach the window any more, so the pointers are cleared
  // before kabuk goes out of scope.
  u.pencere = nullptr;
  u.diyaloglar = nullptr;
  return {};
}

}  // namespace

}  // namespace kolvex::app

// The table is built once and lives for the whole program; the loader calls this through dlsym.
extern "C" const kolvex::app::KabukGirisi* kolvex_kabuk_girisi() {
  static const kolvex::app::KabukGirisi giris{
      kolvex::app::masaustu_calistir,
      [] { return kolvex::app::surum(gtk_get_major_version(), gtk_get_minor_version(), gtk_get_micro_version()); },
      [] {
        return kolvex::app::surum(webkit_get_major_version(), webkit_get_minor_version(), webkit_get_micro_version());
      },
  };
  return &giris;
}
