placeholder assets/board.js
