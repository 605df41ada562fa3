placeholder assets/overlay.js
