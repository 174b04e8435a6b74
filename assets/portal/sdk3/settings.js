// The bundled portal's own settings. requireAccount: ask for a local account (nickname and a
// 4-digit code) before the game starts; off by default, so a child is never stopped by a form.
window.PORTAL_SETTINGS = {
  requireAccount: false,
  splashSeconds: 2.0,
  bannerSeconds: 1.0,
  supportAddress: "",  // the game opens its own customer-support address through "cs"
  siteAddress: "https://example.org/icecream"
};
